#pragma once

class SvgIcon;

namespace mstyle_impl {

// The check mark of check boxes, checkable menu items and item views: one black
// stroke, always recoloured before use. Made on first use, kept for the run.
const SvgIcon& checkMarkIcon();

} // namespace mstyle_impl
