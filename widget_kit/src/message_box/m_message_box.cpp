/*
 * Stacks an HTML text, optional content widgets and a button row in one vertical layout on a plain
 * background. The text browser reports the height of its wrapped document as both hint and
 * minimum, so the layout gives it the full height in place of scroll bars. setButtons and
 * setContentWidgets replace their widgets through retire, which spares those handed in again, and
 * then refill the lists from the new set.
 */
#include "message_box/m_message_box.h"

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "widget_kit_texts.h"

#include "graphics/dpi_info.h"
#include "links/link_opener.h"
#include "palette/m_palette.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// As high as its wrapped text at its current width, so it never scrolls.
class TextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QSize sizeHint() const override
    {
        // The plain text is tested because a document without visible text should take no room,
        // whatever markup it was set from.
        if (toPlainText().isEmpty())
            return QSize(0, 0);
        return QSize(QAbstractScrollArea::sizeHint().width(), int(document()->size().height()));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        fitDocument();
    }

    void showEvent(QShowEvent* event) override
    {
        QTextBrowser::showEvent(event);
        fitDocument();
    }

private:
    void fitDocument()
    {
        // Wraps to the space inside the frame, for example 298 for a width of 300 and a frame of
        // 1. The wrap depends on the width alone, so the height change that updateGeometry leads
        // to does not start another round.
        document()->setTextWidth(width() - 2 * frameWidth());
        updateGeometry();
    }
};

// Gone from sight at once, deleted once the event that replaced them is
// over; widgets handed in again stay.
void retire(QList<QWidget*>& widgets, const QList<QWidget*>& kept)
{
    for (QWidget* widget : std::as_const(widgets)) {
        if (kept.contains(widget))
            continue;
        widget->hide();
        widget->deleteLater();
    }
    // Kept widgets leave the list as well; the caller appends them again with the new ones.
    widgets.clear();
}

} // namespace

MMessageBox::MMessageBox(QWidget* parent)
    : QWidget(parent)
    , m_body(new TextBrowser(this))
    , m_mainLayout(new QVBoxLayout(this))
    , m_contentLayout(new QVBoxLayout)
{
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not the browser itself: only the shared opener decides which links open.
    m_body->setOpenLinks(false);
    m_body->setOpenExternalLinks(false);
    connect(m_body, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { LinkOpener::open(url); });
    // Closing deletes the box, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);

    m_mainLayout->setContentsMargins(DpiInfo(this).margins(10));
    m_mainLayout->addStretch(0);
    m_mainLayout->addWidget(m_body);
    m_mainLayout->addLayout(m_contentLayout);
    // setButtons appends its row at the end of the main layout, so the buttons stay below this
    // stretch however often they are replaced.
    m_mainLayout->addStretch(0);
    setContentWidgets({});

    auto* ok = new MButton(WidgetKitTexts::ok());
    ok->setButtonStyle(MButtonStyleBase::defaultStyle());
    connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
    setButtons({ok});
}

MMessageBox::~MMessageBox() = default;

void MMessageBox::setText(const QString& text)
{
    // The name has the form #AARRGGBB, so the link colour keeps its alpha.
    const QString link = MPalette::forObject(this)->link().name(QColor::HexArgb);
    m_html = QStringLiteral("<html><head><style>* {font-size: 1.2em;}a {color: ") + link +
             QStringLiteral(";}</style></head><body>") + text + QStringLiteral("</body></html>");
    m_body->setHtml(m_html);
}

void MMessageBox::setButtons(const QList<QWidget*>& buttons)
{
    retire(m_buttons, buttons);
    // Deleting the layout takes it out of the main layout but leaves the buttons alive, so kept
    // ones can move to the new row. On the first call the pointer is null, which delete ignores.
    delete m_buttonLayout;
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(DpiInfo(this).scaled(12));
    m_buttonLayout->addStretch();
    for (QWidget* button : buttons) {
        button->setParent(this);
        m_buttons.append(button);
        m_buttonLayout->addWidget(button);
    }
    m_buttonLayout->addStretch();
    m_mainLayout->addLayout(m_buttonLayout);
}

void MMessageBox::setContentWidgets(const QList<QWidget*>& widgets)
{
    retire(m_contentWidgets, widgets);
    if (widgets.isEmpty()) {
        // Without widgets the margins go to zero, so the empty section adds no border. The
        // constructor's call sets the top margin to 0 this way, and the branch below carries it
        // over.
        m_contentLayout->setContentsMargins(0, 0, 0, 0);
        return;
    }
    const DpiInfo dpi(this);
    m_contentLayout->setContentsMargins(dpi.scaled(10), m_contentLayout->contentsMargins().top(),
                                        dpi.scaled(10), dpi.scaled(10));
    for (QWidget* widget : widgets) {
        widget->setParent(this);
        m_contentWidgets.append(widget);
        m_contentLayout->addWidget(widget);
    }
}

void MMessageBox::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::Base));
}
