/*
 * Asks for confirmation and ends in one of two ways: Cancel just removes the dialog, while Delete
 * starts the request, hands its job to a progress box and then removes the dialog.
 */
#include "impl/canned_response_delete_confirm_dialog.h"

#include "canned_responses_view_texts.h"
#include "controller.h"
#include "html_util/html_util.h"
#include "impl/canned_response_delete_process_widget.h"
#include "mbutton/m_button.h"
#include "view_context.h"

namespace canned_responses_view_impl {

CannedResponseDeleteConfirmDialog::CannedResponseDeleteConfirmDialog(
    ViewContext* viewContext, const QString& cannedResponseId, const QString& title,
    QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_id(cannedResponseId)
{
    // The text is markup, so the question and the title are both escaped before they are joined
    // with tags.
    QString text = HtmlUtil::escape(CannedResponsesViewTexts::doYouReallyWantToDelete());
    // Without a title the question stands alone, with no empty bold line.
    if (!title.isEmpty())
        text += QStringLiteral("<br><br><b>%1</b>").arg(HtmlUtil::escape(title));
    setText(text);
    auto* deleteButton = new MButton(CannedResponsesViewTexts::deleteLabel(), this);
    auto* cancelButton = new MButton(CannedResponsesViewTexts::cancel(), this);
    connect(deleteButton, &QAbstractButton::clicked, this,
            &CannedResponseDeleteConfirmDialog::onDeleteClicked);
    connect(cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({deleteButton, cancelButton});
}

void CannedResponseDeleteConfirmDialog::onDeleteClicked()
{
    ControllerAsyncJob* job = m_viewContext->controller()->deleteCannedResponse(m_id);
    CannedResponseDeleteProcessWidget::showOver(job, window());
    // Deferred, because this runs inside the click signal of a button that the dialog owns.
    deleteLater();
}

} // namespace canned_responses_view_impl
