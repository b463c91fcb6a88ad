/*
 * Reduces colours to grey with one shared ColorFilter; greyLevel() can read red because all
 * channels are equal.
 */
#include "impl/grey_level.h"

#include "graphics/color_filter.h"

namespace qtaux_gui_impl {

QColor desaturated(const QColor& colour)
{
    static const ColorFilter filter(0, -100, 0, QColor());
    return filter.apply(colour);
}

int greyLevel(const QColor& colour)
{
    return desaturated(colour).red();
}

} // namespace qtaux_gui_impl
