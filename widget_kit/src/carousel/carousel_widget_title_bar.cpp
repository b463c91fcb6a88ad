/*
 * Builds the bar's row of buttons and title and wires it to its carousel. Clicks go straight to
 * the carousel's slots, and the carousel's signals come back to refresh the title and the arrows,
 * so the bar keeps no state of its own about pages.
 */
#include "carousel/carousel_widget_title_bar.h"

#include "carousel/carousel_widget.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_title_bar.h"
#include "mlabel/m_label.h"

#include "fonts/typography.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPen>

CarouselWidgetTitleBar::CarouselWidgetTitleBar(CarouselWidget* carousel)
    : QWidget(carousel)
    , m_carousel(carousel)
    , m_backButton(new MButton(Glyphs::arrowLeft(), this))
    , m_title(new MLabel(this))
    , m_forwardButton(new MButton(Glyphs::arrowRight(), this))
    , m_closeButton(new MButton(Glyphs::windowClose(), this))
{
    Typography::scaleWidgetFont(1.25, m_title);
    m_title->setElided(true);
    // The buttons are found as children of the bar, so one added in the initialiser list is styled
    // without being named here.
    for (MButton* button : findChildren<MButton*>())
        button->setButtonStyle(MButtonStyleTitleBar::defaultStyle());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_backButton);
    layout->addSpacing(6);
    // The title alone has a stretch factor: it takes the spare width and pushes the forward and
    // close buttons to the right edge.
    layout->addWidget(m_title, 1, Qt::AlignVCenter);
    layout->addWidget(m_forwardButton);
    layout->addWidget(m_closeButton);
    // The bar is placed by the carousel, which needs its height beforehand.
    resize(sizeHint());

    // The signal reports later changes only, so the present title is copied first.
    m_title->setText(carousel->windowTitle());
    connect(carousel, &QWidget::windowTitleChanged, m_title, &MLabel::setText);
    connect(carousel, &CarouselWidget::currentChanged, this,
            &CarouselWidgetTitleBar::updateButtons);
    connect(carousel, &CarouselWidget::widgetInserted, this,
            &CarouselWidgetTitleBar::updateButtons);
    connect(carousel, &CarouselWidget::widgetRemoved, this, &CarouselWidgetTitleBar::updateButtons);
    connect(m_backButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideBackward);
    connect(m_forwardButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideForward);
    connect(m_closeButton, &QAbstractButton::clicked, carousel, &QWidget::close);
}

CarouselWidgetTitleBar::~CarouselWidgetTitleBar() = default;

// Hides an arrow when there is no page on that side; with a single page both are hidden.
void CarouselWidgetTitleBar::updateButtons()
{
    m_backButton->setVisible(m_carousel->previousWidget() != nullptr);
    m_forwardButton->setVisible(m_carousel->nextWidget() != nullptr);
}

void CarouselWidgetTitleBar::paintEvent(QPaintEvent*)
{
    const bool dark = MPalette::forObject(this)->isDark();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(dark ? QPalette::Window : QPalette::Base));
    // The width of one device pixel in logical units, 0.5 at ratio 2. The separator stays hairline
    // thin, and moving it up by the same amount keeps it inside the bottom edge.
    const double d = 1.0 / devicePixelRatioF();
    painter.setPen(QPen(palette().color(QPalette::Dark), d));
    painter.drawLine(QPointF(0, height() - d), QPointF(width() - d, height() - d));
}
