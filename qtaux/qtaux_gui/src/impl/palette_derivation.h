#pragma once

class MPalette;
class QPalette;

namespace qtaux_gui_impl {

// The widgets' QPalette for the palette's colours and dark flag.
QPalette derivedPalette(const MPalette& palette);

} // namespace qtaux_gui_impl
