#pragma once

#include "message_box/m_message_box.h"

class ControllerAsyncJob;

namespace access_restrictions_view_impl {

// Follows an unblock request: no button while it runs, gone on success, the
// error and a Close button on failure. Owns the job.
class AccessRestrictionsDeleteProcessWidget : public MMessageBox
{
    Q_OBJECT

public:
    AccessRestrictionsDeleteProcessWidget(ControllerAsyncJob* job, QWidget* parent);

    // Over the window in an overlay without its floating close button: the box
    // goes by its own Close button or Escape.
    static AccessRestrictionsDeleteProcessWidget* showOver(ControllerAsyncJob* job,
                                                           QWidget* window);

private slots:
    void updateView();

private:
    ControllerAsyncJob* m_job;
};

} // namespace access_restrictions_view_impl
