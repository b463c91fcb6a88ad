/*
 * Follows a create or update job and then waits for the result to reach the canned response pool.
 * updateView reacts to the job's state, while onModelEvent asks the subclass, through
 * awaitedCannedResponseId, which response to look for. Once that gives an id, the response is
 * selected in the view and the box goes. A timer started on success closes the box if no such pool
 * update comes.
 */
#include "impl/canned_response_edit_process_widget.h"

#include "canned_response_pool.h"
#include "canned_responses_view.h"
#include "canned_responses_view_texts.h"
#include "controller_async_job.h"
#include "html_util/html_util.h"
#include "impl/canned_response_form.h"
#include "impl/canned_response_process_box.h"
#include "model.h"
#include "model_event.h"
#include "view_context.h"

#include <QTimer>

namespace canned_responses_view_impl {

CannedResponseEditProcessWidget::CannedResponseEditProcessWidget(ViewContext* viewContext,
                                                                 CannedResponsesView* view,
                                                                 const QString& runningText,
                                                                 ControllerAsyncJob* job,
                                                                 QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_runningText(runningText)
    , m_job(job)
    , m_closeTimer(new QTimer(this))
{
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setTimerType(Qt::CoarseTimer);
    m_closeTimer->setInterval(closeDelayMs);
    connect(m_closeTimer, &QTimer::timeout, this, &QObject::deleteLater);
    // The box owns the job from here on, so the job ends with it.
    m_job->setParent(this);
    connect(m_viewContext->model(), &Model::modelEvent, this,
            &CannedResponseEditProcessWidget::onModelEvent);
    connect(m_job, &ControllerAsyncJob::finished, this,
            &CannedResponseEditProcessWidget::updateView);
    updateView();
}

void CannedResponseEditProcessWidget::updateView()
{
    switch (m_job->state()) {
    case ControllerAsyncJob::Running:
        setText(HtmlUtil::escape(m_runningText));
        // No button while the job runs, so the user cannot dismiss the box with one.
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        // The text stays: the list that shows the change may take a moment.
        emit success();
        // Bounds the wait for the pool: after closeDelayMs the box goes even if the response has
        // not turned up.
        m_closeTimer->start();
        break;
    case ControllerAsyncJob::Failed:
        CannedResponseProcessBox::showFailure(this, m_job);
        break;
    }
    // New text or buttons change the size the box wants, so its layout is told to ask again.
    updateGeometry();
}

void CannedResponseEditProcessWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() != ModelEventType::CannedResponsePoolUpdated)
        return;
    const QString id = awaitedCannedResponseId(m_viewContext->model()->cannedResponsePool());
    // An empty id means the response is not in the pool yet; the box stays for the next update.
    if (id.isEmpty())
        return;
    if (m_view)
        m_view->selectCannedResponse(id);
    // Deferred, because this runs inside a signal from the model.
    deleteLater();
}

CannedResponseCreateProcessWidget::CannedResponseCreateProcessWidget(ViewContext* viewContext,
                                                                     CannedResponsesView* view,
                                                                     const QString& title,
                                                                     ControllerAsyncJob* job,
                                                                     QWidget* parent)
    : CannedResponseEditProcessWidget(
          viewContext, view, CannedResponsesViewTexts::creatingNewCannedResponse(), job, parent)
    , m_title(title)
{}

// The new response's id is not known here, so it is looked up by title. m_title is the title as
// sent, group prefix included, for example "[sales/eu] Hello", and is compared with the same
// editable form of each pool entry. The first match in pool order is returned.
QString
CannedResponseCreateProcessWidget::awaitedCannedResponseId(const CannedResponsePool* pool) const
{
    for (const CannedResponse& response : pool->cannedResponses()) {
        if (CannedResponseForm::editableTitle(response) == m_title)
            return response.id();
    }
    return QString();
}

CannedResponseUpdateProcessWidget::CannedResponseUpdateProcessWidget(
    ViewContext* viewContext, CannedResponsesView* view, const QString& cannedResponseId,
    ControllerAsyncJob* job, QWidget* parent)
    : CannedResponseEditProcessWidget(
          viewContext, view, CannedResponsesViewTexts::updatingCannedResponse(), job, parent)
    , m_cannedResponseId(cannedResponseId)
{}

// The id is known from the start, so the pool is not searched and the first pool update event ends
// the wait.
QString CannedResponseUpdateProcessWidget::awaitedCannedResponseId(const CannedResponsePool*) const
{
    return m_cannedResponseId;
}

} // namespace canned_responses_view_impl
