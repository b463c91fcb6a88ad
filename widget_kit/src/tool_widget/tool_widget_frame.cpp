/*
 * Stacks a title bar above the tool widget and carries out what the bar's buttons ask for. A close
 * request goes to the tool widget, which may refuse, so the frame stays until the tool widget is
 * destroyed. An undock request moves the tool widget into a window of its own and then discards
 * the emptied frame.
 */
#include "tool_widget/tool_widget_frame.h"

#include "tool_widget/tool_widget.h"
#include "tool_widget/tool_widget_title_bar.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QVBoxLayout>

ToolWidgetFrame::ToolWidgetFrame(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_toolWidget(toolWidget)
    , m_titleBar(new ToolWidgetTitleBar(toolWidget, this))
{
    connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_titleBar, &ToolWidgetTitleBar::undockRequested, this,
            &ToolWidgetFrame::onUndockRequested);
    connect(m_titleBar, &ToolWidgetTitleBar::closeRequested, this,
            &ToolWidgetFrame::onCloseRequested);
    setFocusProxy(toolWidget);
    setPalette(toolWidget->palette());
    auto* layout = new QVBoxLayout(this);
    // One pixel on each side stays free of children, so the border drawn in paintEvent() is not
    // covered.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(toolWidget);
}

ToolWidgetFrame::~ToolWidgetFrame() = default;

void ToolWidgetFrame::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->palette().color(QPalette::Window));
    // No border while the frame fills the overlay.
    if (parentWidget() && parentWidget()->size() != size()) {
        painter.setPen(palette->border());
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline extends one pixel past the given size: at width 100, drawRect() gets
        // 99 and paints columns 0 to 99.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void ToolWidgetFrame::onCloseRequested()
{
    if (!m_toolWidget)
        return;
    m_toolWidget->setAttribute(Qt::WA_DeleteOnClose);
    m_toolWidget->close();
}

void ToolWidgetFrame::onUndockRequested()
{
    auto* toolWidget = qobject_cast<ToolWidget*>(m_toolWidget.data());
    if (!toolWidget)
        return;
    // Measured before presentInToolWindow(), which gives the tool widget a new parent and so a new
    // position. A tool widget at (500, 300) yields a target at (500, 268) with its size unchanged.
    const QRect target(toolWidget->mapToGlobal(QPoint(0, 0)) - QPoint(0, 32), toolWidget->size());
    QWidget* window = toolWidget->presentInToolWindow();
    // Replaces the centred position the window's constructor chose.
    window->setGeometry(target);
    // Deferred because the request comes from a button inside this frame that is still handling
    // its click. The tool widget already belongs to the new window and survives.
    deleteLater();
}
