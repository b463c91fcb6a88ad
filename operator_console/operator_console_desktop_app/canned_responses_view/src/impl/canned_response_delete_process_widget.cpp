#include "impl/canned_response_delete_process_widget.h"

#include "canned_responses_view_texts.h"
#include "controller_async_job.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "overlay/overlay_widget.h"

namespace canned_responses_view_impl {

CannedResponseDeleteProcessWidget::CannedResponseDeleteProcessWidget(ControllerAsyncJob* job,
                                                                     QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    m_job->setParent(this);
    connect(m_job, &ControllerAsyncJob::finished, this,
            &CannedResponseDeleteProcessWidget::updateView);
    updateView();
}

CannedResponseDeleteProcessWidget*
CannedResponseDeleteProcessWidget::showOver(ControllerAsyncJob* job, QWidget* window)
{
    auto* process = new CannedResponseDeleteProcessWidget(job, window);
    OverlayWidget::showWidget(process, window);
    for (QWidget* ancestor = process->parentWidget(); ancestor;
         ancestor = ancestor->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            overlay->setCloseButtonVisible(false);
            break;
        }
    }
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
        deleteLater();
        break;
    case ControllerAsyncJob::Failed: {
        // The service's words are outside text.
        setText(HtmlUtil::escape(CannedResponsesViewTexts::error() + m_job->errorText()));
        auto* close = new MButton(CannedResponsesViewTexts::close(), this);
        connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
        setButtons({close});
        break;
    }
    }
    updateGeometry();
}

} // namespace canned_responses_view_impl
