#pragma once

class SvgIcon;

namespace input_pane_impl {

// The input pane's pictures, from ":/input_pane/".
namespace Icons {

const SvgIcon& send();
const SvgIcon& cannedResponses();
const SvgIcon& selectSmiley();
const SvgIcon& selectAll();
const SvgIcon& cut();
const SvgIcon& copy();
const SvgIcon& paste();
const SvgIcon& sendFile();
const SvgIcon& sendImageFromClipboard();
const SvgIcon& showImagePreviews();
const SvgIcon& hideImagePreviews();
const SvgIcon& inviteOperator();
const SvgIcon& block();

} // namespace Icons

} // namespace input_pane_impl
