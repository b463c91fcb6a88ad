/*
 * Shows the state of one unblock job in a message box laid over a window. The constructor takes
 * the job over and draws its current state, and the job's finished signal draws it again. Success
 * removes the box, while failure leaves the error there until it is closed.
 */
#include "impl/access_restrictions_delete_process_widget.h"

#include "access_restrictions_view_texts.h"
#include "controller_async_job.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "overlay/overlay_widget.h"

namespace access_restrictions_view_impl {

AccessRestrictionsDeleteProcessWidget::AccessRestrictionsDeleteProcessWidget(
    ControllerAsyncJob* job, QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    m_job->setParent(this);
    connect(m_job, &ControllerAsyncJob::finished, this,
            &AccessRestrictionsDeleteProcessWidget::updateView);
    updateView();
}

AccessRestrictionsDeleteProcessWidget*
AccessRestrictionsDeleteProcessWidget::showOver(ControllerAsyncJob* job, QWidget* window)
{
    auto* process = new AccessRestrictionsDeleteProcessWidget(job, window);
    OverlayWidget::showWidget(process, window);
    QWidget* ancestor = process->parentWidget();
    // The overlay is not the direct parent, as a tool panel lies between, so the search walks up.
    // If no overlay is found, it ends at null and nothing is changed.
    while (ancestor && !qobject_cast<OverlayWidget*>(ancestor))
        ancestor = ancestor->parentWidget();
    if (ancestor)
        static_cast<OverlayWidget*>(ancestor)->setCloseButtonVisible(false);
    return process;
}

void AccessRestrictionsDeleteProcessWidget::updateView()
{
    switch (m_job->state()) {
    case ControllerAsyncJob::Running:
        setText(HtmlUtil::escape(AccessRestrictionsViewTexts::unblockingIp()));
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        // This can run inside the job's finished signal. Deleting the box at once would destroy
        // the job, its child, while it is still emitting.
        deleteLater();
        break;
    case ControllerAsyncJob::Failed: {
        // The web API's words are outside text.
        setText(HtmlUtil::escape(AccessRestrictionsViewTexts::error() + m_job->errorText()));
        auto* close = new MButton(AccessRestrictionsViewTexts::close(), this);
        connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
        setButtons({close});
        break;
    }
    }
    updateGeometry();
}

} // namespace access_restrictions_view_impl
