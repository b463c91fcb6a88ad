/*
 * Shows how a delete job stands: updateView maps the job's state to text and buttons, once at
 * construction and again when the job finishes.
 */
#include "impl/canned_response_delete_process_widget.h"

#include "canned_responses_view_texts.h"
#include "controller_async_job.h"
#include "html_util/html_util.h"
#include "impl/canned_response_process_box.h"

namespace canned_responses_view_impl {

CannedResponseDeleteProcessWidget::CannedResponseDeleteProcessWidget(ControllerAsyncJob* job,
                                                                     QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    // As a child of the box, the job is destroyed with it.
    m_job->setParent(this);
    connect(m_job, &ControllerAsyncJob::finished, this,
            &CannedResponseDeleteProcessWidget::updateView);
    // Gives the running text at once, and also covers a job that has already ended.
    updateView();
}

CannedResponseDeleteProcessWidget*
CannedResponseDeleteProcessWidget::showOver(ControllerAsyncJob* job, QWidget* window)
{
    auto* process = new CannedResponseDeleteProcessWidget(job, window);
    CannedResponseProcessBox::showOver(process, window);
    return process;
}

void CannedResponseDeleteProcessWidget::updateView()
{
    switch (m_job->state()) {
    case ControllerAsyncJob::Running:
        setText(HtmlUtil::escape(CannedResponsesViewTexts::deletingCannedResponse()));
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        // Deferred, since this can run inside the job's own signal and the job is a child of this
        // box.
        deleteLater();
        break;
    case ControllerAsyncJob::Failed:
        CannedResponseProcessBox::showFailure(this, m_job);
        break;
    }
    updateGeometry();
}

} // namespace canned_responses_view_impl
