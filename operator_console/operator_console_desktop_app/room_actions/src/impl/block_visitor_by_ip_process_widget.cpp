/*
 * Shows a running block request and reacts to its end. One method maps the job's state to the
 * content, called once at construction and again when the job finishes.
 */
#include "block_visitor_by_ip_process_widget.h"

#include "controller_async_job.h"
#include "room_actions_texts.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"

namespace room_actions_impl {

BlockVisitorByIPProcessWidget::BlockVisitorByIPProcessWidget(ControllerAsyncJob* job,
                                                             QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    m_job->setParent(this);
    connect(m_job, &ControllerAsyncJob::finished, this,
            &BlockVisitorByIPProcessWidget::updateFromJob);
    // Fills in the first content, and also handles a job that had already ended before the signal
    // was connected.
    updateFromJob();
}

QSize BlockVisitorByIPProcessWidget::sizeHint() const
{
    // The width is fixed at a scaled 250, so a long error text does not widen the widget; only the
    // height follows the content.
    return QSize(DpiInfo(this).scaled(250), QWidget::sizeHint().height());
}

void BlockVisitorByIPProcessWidget::updateFromJob()
{
    switch (m_job->state()) {
    case ControllerAsyncJob::Running:
        setText(HtmlUtil::escape(RoomActionsTexts::blockingVisitorByIp()));
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        deleteLater();
        break;
    case ControllerAsyncJob::Failed: {
        // The error text comes from the web service: show it as text.
        setText(HtmlUtil::escape(RoomActionsTexts::error() + m_job->errorText()));
        auto* closeButton = new MButton(RoomActionsTexts::close());
        connect(closeButton, &QPushButton::clicked, this, &QObject::deleteLater);
        setButtons({closeButton});
        break;
    }
    }
    // Text and buttons may have changed the hint, so the surrounding layout is told to ask again.
    updateGeometry();
}

} // namespace room_actions_impl
