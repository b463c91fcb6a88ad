#include "mstyle/impl/frame_drawer.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"

#include <QStyleOption>

namespace mstyle_impl {

FrameDrawer::FrameDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addPrimitiveElement(QStyle::PE_Frame);
}

void FrameDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    const MPalette* palette = paletteOf(widget);
    const bool editing = option->state.testFlag(QStyle::State_HasFocus) &&
                         !option->state.testFlag(QStyle::State_ReadOnly);
    // One device pixel whatever the option's line width: the frame follows
    // the viewport, which callers set to the rectangle to be framed.
    ImageUtil::drawFrame(editing ? palette->accentTranslucent() : palette->border(), painter);
}

} // namespace mstyle_impl
