#pragma once

#include "message_box/m_message_box.h"

class ControllerAsyncJob;

namespace canned_responses_view_impl {

// Follows a delete request: no button while it runs, gone on success, the
// error and a Close button on failure. Owns the job.
class CannedResponseDeleteProcessWidget : public MMessageBox
{
    Q_OBJECT

public:
    CannedResponseDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);

    // Over the window in an overlay without its floating close button: the box
    // goes by its own Close button or Escape.
    static CannedResponseDeleteProcessWidget* showOver(ControllerAsyncJob* job, QWidget* window);

private slots:
    void updateView();

private:
    ControllerAsyncJob* m_job;
};

} // namespace canned_responses_view_impl
