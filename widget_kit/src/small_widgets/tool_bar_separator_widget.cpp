/*
 * Draws a one-line frame whose colour is looked up at each paint, so no palette change has to be
 * tracked here.
 */
#include "small_widgets/tool_bar_separator_widget.h"

#include "palette/m_palette.h"

#include <QPainter>
#include <QStyleOptionFrame>

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent)
    : QFrame(parent)
    , m_orientation(orientation)
{
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(QFrame::Plain);
}

ToolBarSeparatorWidget::~ToolBarSeparatorWidget() = default;

void ToolBarSeparatorWidget::paintEvent(QPaintEvent*)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.frameShape = m_orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine;
    // The colour goes into the option's copy of the palette; changing the widget's own palette
    // here would trigger further change events during painting.
    option.palette.setBrush(foregroundRole(), MPalette::forObject(this)->border());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
}
