#pragma once

#include <QColor>
#include <QList>

namespace widget_kit_impl {

// The tints the palette page offers, in its order; the first is the default of both modes.
const QList<QColor>& predefinedTintColors();

} // namespace widget_kit_impl
