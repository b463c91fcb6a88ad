/*
 * Collects a title and a text for a new canned response and sends them to the controller. The
 * view's current path decides the group: a path change refreshes m_groupPath, which updateView
 * turns into the button's label and titleInGroup into the title's prefix. Edits, network changes
 * and the loaded console state also end in updateView, so label and enabled state are worked out
 * in one place. Saving passes the job to a process box, whose success signal empties the form for
 * the next response.
 */
#include "impl/canned_response_create_widget.h"

#include "canned_responses_view.h"
#include "canned_responses_view_texts.h"
#include "controller.h"
#include "impl/canned_response_edit_process_widget.h"
#include "impl/canned_response_form.h"
#include "impl/canned_response_process_box.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "model_event.h"
#include "view_context.h"

#include "text/mnemonic_text.h"

#include <QLineEdit>
#include <QTextEdit>

namespace canned_responses_view_impl {

namespace {

// The group's last segment; "" when it has none ("/" alone).
QString lastSegment(const QString& groupPath)
{
    // Empty parts are skipped, so a trailing slash does no harm: "sales/eu/" gives "eu".
    const QStringList segments = groupPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return segments.isEmpty() ? QString() : segments.last();
}

} // namespace

CannedResponseCreateWidget::CannedResponseCreateWidget(ViewContext* viewContext,
                                                       CannedResponsesView* view, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_view(view)
    , m_titleField(CannedResponseForm::createTitleField(this))
    , m_textField(CannedResponseForm::createTextField(this))
    , m_createButton(new MButton(this))
{
    m_createButton->setCursor(Qt::PointingHandCursor);
    connect(m_titleField, &QLineEdit::textChanged, this, &CannedResponseCreateWidget::updateView);
    connect(m_textField, &QTextEdit::textChanged, this, &CannedResponseCreateWidget::updateView);
    connect(m_createButton, &QAbstractButton::clicked, this,
            &CannedResponseCreateWidget::onSaveClicked);
    updateView();
    CannedResponseForm::layOut(this, m_titleField, m_textField, {m_createButton}, 0);
    // The signal connected below reports only later changes, so the path the view already has is
    // taken over here.
    onCurrentPathChanged();

    connect(m_view, &CannedResponsesView::currentPathChanged, this,
            &CannedResponseCreateWidget::onCurrentPathChanged);
    CannedResponseForm::followNetworkState(this, m_viewContext, [this] { updateView(); });
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::IsOperatorConsoleStateLoadedUpdated)
            updateView();
    });
}

void CannedResponseCreateWidget::setTitle(const QString& title)
{
    m_titleField->setText(title);
}

void CannedResponseCreateWidget::setText(const QString& text)
{
    m_textField->setPlainText(text);
}

// With the group "sales", "[eu]Hello" becomes "[sales/eu] Hello" and "Hello" becomes "[sales]
// Hello".
QString CannedResponseCreateWidget::titleInGroup(const QString& groupPath, const QString& title)
{
    if (groupPath.isEmpty())
        return title;
    QString subPath;
    QString rest = title;
    const qsizetype close = title.indexOf(QLatin1Char(']'));
    // A "[" with no closing bracket is ordinary text: indexOf gives -1 and the whole title stays
    // in rest.
    if (title.startsWith(QLatin1Char('[')) && close > 0) {
        subPath = title.mid(1, close - 1);
        rest = title.mid(close + 1);
        // "[]" names no subgroup, so no slash is added and the prefix is the group alone.
        if (!subPath.isEmpty())
            subPath.prepend(QLatin1Char('/'));
    }
    return QLatin1Char('[') + groupPath + subPath + QStringLiteral("] ") + rest;
}

void CannedResponseCreateWidget::updateView()
{
    if (!m_groupPath.isEmpty()) {
        // Names show as typed: an "&" in them marks no shortcut.
        m_createButton->setText(CannedResponsesViewTexts::createNewCannedResponseInGroup().arg(
            mnemonicEscaped(lastSegment(m_groupPath))));
    } else {
        const QString& nickName = m_viewContext->model()->myNickName();
        m_createButton->setText(CannedResponsesViewTexts::createNewCannedResponseFor().arg(
            nickName.isEmpty() ? QStringLiteral("unknown") : mnemonicEscaped(nickName)));
    }
    m_createButton->setEnabled(
        CannedResponseForm::canSave(m_viewContext, m_titleField, m_textField));
}

void CannedResponseCreateWidget::onCurrentPathChanged()
{
    const QString path = m_view->currentPath();
    const QString& operatorGroup = CannedResponsesViewTexts::operatorGroup();
    // The operator group ends with "/", so the remainder has no leading slash. A path outside the
    // operator's own responses gives an empty group.
    m_groupPath = path.startsWith(operatorGroup) ? path.mid(operatorGroup.size()) : QString();
    // A path of slashes alone names no group: the response goes to the top.
    if (lastSegment(m_groupPath).isEmpty())
        m_groupPath.clear();
    updateView();
}

void CannedResponseCreateWidget::onSaveClicked()
{
    // The full title is built once, because the request and the process box need the same string:
    // the box finds the new response in the pool by it.
    const QString title = titleInGroup(m_groupPath, m_titleField->text());
    ControllerAsyncJob* job =
        m_viewContext->controller()->createCannedResponse(title, m_textField->toPlainText());
    // The box is parented to the window and not to this form, so it can go on if the form is
    // replaced meanwhile.
    auto* box = new CannedResponseCreateProcessWidget(m_viewContext, m_view, title, job, window());
    connect(box, &CannedResponseEditProcessWidget::success, this,
            &CannedResponseCreateWidget::onCreated);
    CannedResponseProcessBox::showOver(box, window());
}

void CannedResponseCreateWidget::onCreated()
{
    // The group goes too, so the next response goes to the top until the view reports a path
    // change.
    m_groupPath.clear();
    m_titleField->clear();
    m_textField->clear();
    updateView();
}

} // namespace canned_responses_view_impl
