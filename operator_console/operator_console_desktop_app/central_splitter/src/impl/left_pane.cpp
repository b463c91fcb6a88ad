/*
 * Hosts the room tab pane and paints the background behind it.
 */
#include "impl/left_pane.h"

#include "room_tab_pane.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QPainter>

namespace central_splitter_impl {

LeftPane::LeftPane(ViewContext* context, QWidget* parent)
    : PanePlace(parent)
    , m_context(context)
{
    setPane(RoomTabPane::create(context, this));
}

void LeftPane::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(2));
    // Drawn after the fill, which covers the whole rectangle and would otherwise paint over the
    // line.
    ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::RightEdge, &painter);
}

} // namespace central_splitter_impl
