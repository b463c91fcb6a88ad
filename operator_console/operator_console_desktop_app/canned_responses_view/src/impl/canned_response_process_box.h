#pragma once

class ControllerAsyncJob;
class MMessageBox;
class QWidget;

namespace canned_responses_view_impl {

// What the boxes that follow a web request share.
namespace CannedResponseProcessBox {

// Over the window in an overlay without its floating close button: the box
// goes by its own Close button, Escape or its job.
void showOver(QWidget* box, QWidget* window);

// "Error: " and the service's words as plain text, with one Close button that
// deletes the box later.
void showFailure(MMessageBox* box, const ControllerAsyncJob* job);

} // namespace CannedResponseProcessBox

} // namespace canned_responses_view_impl
