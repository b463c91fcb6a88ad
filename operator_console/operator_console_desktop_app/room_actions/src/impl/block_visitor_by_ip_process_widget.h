#pragma once

#include "message_box/m_message_box.h"

class ControllerAsyncJob;

namespace room_actions_impl {

// The progress and the error of a block request. It goes by itself when the
// request succeeds; the job dies with it.
class BlockVisitorByIPProcessWidget : public MMessageBox
{
    Q_OBJECT

public:
    BlockVisitorByIPProcessWidget(ControllerAsyncJob* job, QWidget* parent);

    QSize sizeHint() const override;

private:
    void updateFromJob();

    ControllerAsyncJob* m_job;
};

} // namespace room_actions_impl
