#pragma once

class SvgIcon;

namespace status_bar_impl {

// The padlock of a secured connection, loaded once.
const SvgIcon& lockIcon();

} // namespace status_bar_impl
