#pragma once

class SvgIcon;

namespace text_message_pane_impl {

// The pictures of the message pane, from ":/text_message_pane/".
namespace Icons {

// Shown in place of a picture that is still on its way.
const SvgIcon& imagePreview();

} // namespace Icons

} // namespace text_message_pane_impl
