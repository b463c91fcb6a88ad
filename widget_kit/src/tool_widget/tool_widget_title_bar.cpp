/*
 * Shows the tool widget's title beside the undock and close buttons and turns their clicks into
 * signals, leaving the action to whoever listens. Which buttons appear is settled once, in the
 * constructor, from the tool widget's state at that time. The title, by contrast, keeps following
 * the window title.
 */
#include "tool_widget/tool_widget_title_bar.h"

#include "mbutton/m_button.h"
#include "mbutton/m_button_style_title_bar.h"
#include "mlabel/m_label.h"
#include "tool_widget/tool_widget.h"

#include "fonts/typography.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>

ToolWidgetTitleBar::ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_title(new MLabel(toolWidget->windowTitle(), this))
    , m_undockButton(new MButton(Glyphs::windowUndock(), this))
    , m_closeButton(new MButton(this))
{
    Typography::scaleWidgetFont(1.25, m_title);
    m_title->setElided(true);
    // Ignoring the label's width hint lets a long title shrink and be elided instead of forcing
    // the whole frame wider.
    m_title->setSizePolicy(QSizePolicy::Ignored, m_title->sizePolicy().verticalPolicy());
    connect(toolWidget, &QWidget::windowTitleChanged, m_title, &MLabel::setText);

    m_undockButton->setButtonStyle(MButtonStyleTitleBar::defaultStyle());
    m_closeButton->setButtonStyle(MButtonStyleTitleBar::defaultStyle());
    const auto* tool = qobject_cast<ToolWidget*>(toolWidget);
    // A widget that is not a ToolWidget still gets a close button but no undock button. Undocking
    // also needs non-null parameters.
    m_closeButton->setVisible(!tool || tool->isClosable());
    m_undockButton->setVisible(tool && tool->isUndockable() && !tool->params().isNull());
    connect(m_undockButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::undockRequested);
    connect(m_closeButton, &QAbstractButton::clicked, this, &ToolWidgetTitleBar::closeRequested);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    updateLayout();
}

ToolWidgetTitleBar::~ToolWidgetTitleBar() = default;

void ToolWidgetTitleBar::setMaximized(bool maximized)
{
    if (maximized == m_maximized)
        return;
    m_maximized = maximized;
    updateLayout();
}

void ToolWidgetTitleBar::updateLayout()
{
    m_closeButton->setIcon(Glyphs::windowClose());
    // The old layout must go before a new one can be installed. The label and buttons are children
    // of the bar, not of the layout, so they survive the rebuild.
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addSpacing(10);
    // The stretch factor gives the title all the spare width, which keeps the buttons at the far
    // end.
    row->addWidget(m_title, 1, Qt::AlignVCenter);
    row->addWidget(m_undockButton);
    row->addWidget(m_closeButton);
}

void ToolWidgetTitleBar::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->palette().color(QPalette::Base));
    ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::BottomEdge, &painter);
}
