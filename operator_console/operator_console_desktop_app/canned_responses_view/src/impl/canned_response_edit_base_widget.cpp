/*
 * Keeps exactly one form in the panel and swaps it on request. A create or update request clears
 * the old form through resetLayout and puts the new one in a fresh layout. An update form's
 * destroyed signal brings back an empty create form, so each planned replacement cuts that
 * connection first. m_form is a QPointer and becomes null by itself when its form is deleted.
 */
#include "impl/canned_response_edit_base_widget.h"

#include "canned_responses_view.h"
#include "impl/canned_response_create_widget.h"
#include "impl/canned_response_update_widget.h"
#include "view_context.h"

#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace canned_responses_view_impl {

CannedResponseEditBaseWidget::CannedResponseEditBaseWidget(ViewContext* viewContext,
                                                           CannedResponsesView* view,
                                                           QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
{
    QVBoxLayout* layout = newLayout();
    m_form = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    layout->addWidget(m_form);
    connect(m_viewContext, &ViewContext::updateCannedResponseRequested, this,
            &CannedResponseEditBaseWidget::onUpdateCannedResponseRequested);
    connect(m_viewContext, &ViewContext::createCannedResponseRequested, this,
            &CannedResponseEditBaseWidget::onCreateCannedResponseRequested);
}

CannedResponseEditBaseWidget::~CannedResponseEditBaseWidget()
{
    // The form goes with the panel; its end must not put a new form in.
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
}

QVBoxLayout* CannedResponseEditBaseWidget::newLayout()
{
    // Constructed with the widget as parent, the layout installs itself; Qt refuses this while
    // another layout is set, so callers delete the old one first.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QVBoxLayout* CannedResponseEditBaseWidget::resetLayout()
{
    if (m_form) {
        // Disconnected first: the replaced form's end is no reason for a new one.
        disconnect(m_form, nullptr, this, nullptr);
        // deleteLater leaves the old form alive until the event loop runs, so it is hidden to keep
        // it from showing beside the new one.
        m_form->hide();
        m_form->deleteLater();
        m_form = nullptr;
    }
    // Deleting a layout leaves its widgets alone; the form is disposed of separately above.
    delete layout();
    return newLayout();
}

void CannedResponseEditBaseWidget::onCreateCannedResponseRequested(const QString& title,
                                                                   const QString& text)
{
    QVBoxLayout* layout = resetLayout();
    auto* form = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    m_form = form;
    layout->addWidget(form);
    form->setTitle(title);
    form->setText(text);
    // Focus waits for the next event loop turn, after the new form has been laid out. With the
    // form as context, the call is dropped if the form is gone by then.
    QTimer::singleShot(0, form, [form] { form->titleField()->setFocus(Qt::OtherFocusReason); });
}

void CannedResponseEditBaseWidget::onUpdateCannedResponseRequested(const QString& cannedResponseId)
{
    QVBoxLayout* layout = resetLayout();
    auto* form = new CannedResponseUpdateWidget(m_viewContext, m_view, cannedResponseId, this);
    m_form = form;
    layout->addWidget(form);
    // Only the update form is watched this way; a create form stays until a request replaces it.
    connect(form, &QObject::destroyed, this,
            &CannedResponseEditBaseWidget::onUpdateWidgetDestroyed);
    m_view->selectCannedResponse(cannedResponseId);
}

void CannedResponseEditBaseWidget::onUpdateWidgetDestroyed()
{
    // The form deletes itself (Cancel, or saved): it must not be deleted again.
    m_form = nullptr;
    delete layout();
    QVBoxLayout* layout = newLayout();
    m_form = new CannedResponseCreateWidget(m_viewContext, m_view, this);
    layout->addWidget(m_form);
}

} // namespace canned_responses_view_impl
