#pragma once

#include "graphics/dpi_info.h"

#include <cmath>

namespace mstyle_impl {

// The width of the small arrows of menus and headers: about 7 px, odd so that
// the arrow has a middle pixel column.
inline int smallArrowWidth(const DpiInfo& dpi)
{
    return int(std::ceil(dpi.scaledF(7))) | 1;
}

} // namespace mstyle_impl
