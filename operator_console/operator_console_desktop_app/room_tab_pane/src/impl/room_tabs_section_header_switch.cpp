/*
 * Draws a section title bar on top of a check box and ties the visibility of another widget to its
 * checked state. The widget is held weakly, so it may be destroyed before the switch.
 */
#include "impl/room_tabs_section_header_switch.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>

namespace room_tab_pane_impl {

RoomTabsSectionHeaderSwitch::RoomTabsSectionHeaderSwitch(QWidget* parent)
    : MCheckBox(UpDownSwitchMode, parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    Typography::scaleWidgetFont(1.2, this);
    setMargins(QMargins(8, 8, 8, 8));
    setFixedHeight(DpiInfo(this).scaled(40));
    setChecked(true);
    connect(this, &MCheckBox::toggled, this, [this](bool checked) {
        if (m_controlledWidget)
            m_controlledWidget->setVisible(checked);
    });
}

void RoomTabsSectionHeaderSwitch::setControlledWidget(QWidget* widget)
{
    // A widget controlled before is let go as it is, shown or hidden.
    m_controlledWidget = widget;
    if (widget)
        widget->setVisible(isChecked());
}

void RoomTabsSectionHeaderSwitch::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget can have
        // only one active painter at a time.
        const MPalette* palette = MPalette::forObject(this);
        QPainter painter(this);
        painter.fillRect(rect(), palette->bg(3));
        if (!isChecked())
            ImageUtil::drawFrameSides(palette->bg(2), Qt::BottomEdge, &painter);
    }
    MCheckBox::paintEvent(event);
}

} // namespace room_tab_pane_impl
