#pragma once

#include <QColor>

namespace qtaux_gui_impl {

// The colour fully desaturated by ColorFilter (every channel the integer mean,
// after the HSV round trip); alpha is kept.
QColor desaturated(const QColor& colour);

// The grey value of the desaturated colour.
int greyLevel(const QColor& colour);

} // namespace qtaux_gui_impl
