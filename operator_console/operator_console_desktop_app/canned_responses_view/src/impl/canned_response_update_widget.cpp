/*
 * Loads one response from the model's pool into two fields and sends the edited title and text to
 * the controller as an asynchronous job. The job goes to a process box that follows it, and the
 * box's success signal is what removes the form. Edits and network changes all lead to updateView,
 * which alone decides whether Save is enabled, so onSaveClicked checks nothing again.
 */
#include "impl/canned_response_update_widget.h"

#include "canned_response_pool.h"
#include "canned_responses_view.h"
#include "canned_responses_view_texts.h"
#include "controller.h"
#include "impl/canned_response_edit_process_widget.h"
#include "impl/canned_response_form.h"
#include "impl/canned_response_process_box.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "view_context.h"

#include <QDebug>
#include <QLineEdit>
#include <QTextEdit>

namespace canned_responses_view_impl {

CannedResponseUpdateWidget::CannedResponseUpdateWidget(ViewContext* viewContext,
                                                       CannedResponsesView* view,
                                                       const QString& cannedResponseId,
                                                       QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_cannedResponseId(cannedResponseId)
    , m_titleField(CannedResponseForm::createTitleField(this))
    , m_textField(CannedResponseForm::createTextField(this))
    , m_saveButton(new MButton(CannedResponsesViewTexts::save(), this))
    , m_cancelButton(new MButton(CannedResponsesViewTexts::cancel(), this))
{
    // The response is read once. Later changes in the pool don't reach the fields, so they can't
    // overwrite what the operator is typing.
    const CannedResponse response =
        viewContext->model()->cannedResponsePool()->findCannedResponseById(cannedResponseId);
    if (response.isNull())
        qCritical().noquote() << "Tried to update CR with id=" + cannedResponseId +
                                     " , but CR is null.";
    m_titleField->setText(CannedResponseForm::editableTitle(response));
    m_textField->setPlainText(response.text());
    // Connected after the fields are filled, so loading the response doesn't call updateView for
    // each field; the single call below sets the first state of Save.
    connect(m_saveButton, &QAbstractButton::clicked, this,
            &CannedResponseUpdateWidget::onSaveClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
    connect(m_titleField, &QLineEdit::textChanged, this, &CannedResponseUpdateWidget::updateView);
    connect(m_textField, &QTextEdit::textChanged, this, &CannedResponseUpdateWidget::updateView);
    updateView();
    CannedResponseForm::layOut(this, m_titleField, m_textField, {m_saveButton, m_cancelButton}, 8);
    CannedResponseForm::followNetworkState(this, m_viewContext, [this] { updateView(); });
}

void CannedResponseUpdateWidget::updateView()
{
    m_saveButton->setEnabled(CannedResponseForm::canSave(m_viewContext, m_titleField, m_textField));
}

void CannedResponseUpdateWidget::onSaveClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller()->updateCannedResponse(
        m_cannedResponseId, m_titleField->text(), m_textField->toPlainText());
    // The window, not the form, is the box's parent, so the box outlives the form and can still
    // show its message after success has deleted it.
    auto* box = new CannedResponseUpdateProcessWidget(m_viewContext, m_view, m_cannedResponseId,
                                                      job, window());
    // Until success is emitted the form stays, with the typed title and text in place for another
    // try.
    connect(box, &CannedResponseEditProcessWidget::success, this, &QObject::deleteLater);
    CannedResponseProcessBox::showOver(box, window());
}

} // namespace canned_responses_view_impl
