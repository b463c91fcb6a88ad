/*
 * Supplies the parts an editing form for a response is built from: its two input fields, their
 * arrangement, the rule for enabling Save and a hook on the connection's state. The functions keep
 * no state of their own. A form makes the fields first, hands them to layOut once, and asks
 * canSave again after an edit or a network change.
 */
#include "impl/canned_response_form.h"

#include "canned_response.h"
#include "canned_responses_view_texts.h"
#include "graphics/dpi_info.h"
#include "mscroll/m_scroll_bar.h"
#include "network.h"
#include "network_event.h"
#include "network_state.h"
#include "view_context.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace canned_responses_view_impl::CannedResponseForm {

QString editableTitle(const CannedResponse& response)
{
    // A response without a path gets no empty brackets: path "a/b" and title "Hi" give "[a/b]Hi",
    // an empty path gives just "Hi".
    if (response.path().isEmpty())
        return response.title();
    return QLatin1Char('[') + response.path() + QLatin1Char(']') + response.title();
}

QLineEdit* createTitleField(QWidget* form)
{
    auto* field = new QLineEdit(form);
    field->setPlaceholderText(CannedResponsesViewTexts::cannedResponseTitle());
    return field;
}

QTextEdit* createTextField(QWidget* form)
{
    auto* field = new QTextEdit(form);
    field->setVerticalScrollBar(new MScrollBar(Qt::Vertical, field));
    field->setPlaceholderText(CannedResponsesViewTexts::cannedResponseText());
    // A pasted page shows as the plain text that will be saved.
    field->setAcceptRichText(false);
    return field;
}

void layOut(QWidget* form, QLineEdit* titleField, QTextEdit* textField,
            const QList<QWidget*>& buttons, int buttonSpacing)
{
    const DpiInfo dpi(form);
    auto* layout = new QVBoxLayout(form);
    // With the layout's own spacing at 0, the gaps added below are the only vertical ones: 2
    // between a label and its field, 20 before the next block, both scaled to the form's DPI.
    layout->setSpacing(0);
    layout->addWidget(new QLabel(CannedResponsesViewTexts::title(), form));
    layout->addSpacing(dpi.scaled(2));
    layout->addWidget(titleField);
    layout->addSpacing(dpi.scaled(20));
    layout->addWidget(new QLabel(CannedResponsesViewTexts::text(), form));
    layout->addSpacing(dpi.scaled(2));
    layout->addWidget(textField, 1);
    layout->addSpacing(dpi.scaled(20));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(dpi.scaled(buttonSpacing));
    for (QWidget* button : buttons)
        buttonRow->addWidget(button);
    layout->addLayout(buttonRow);
    // Has to follow addLayout, because a layout can only align an item it already holds.
    layout->setAlignment(buttonRow, Qt::AlignCenter);
}

bool canSave(const ViewContext* viewContext, const QLineEdit* titleField,
             const QTextEdit* textField)
{
    return viewContext->network()->networkState().isOnline() && !titleField->text().isEmpty() &&
           !textField->toPlainText().isEmpty();
}

void followNetworkState(QWidget* form, const ViewContext* viewContext,
                        const std::function<void()>& update)
{
    // With `form` as the context object, Qt drops the connection when the form is destroyed, so
    // the copied `update` can't run on a dead form.
    QObject::connect(viewContext->network(), &Network::networkEvent, form,
                     [update](const NetworkEvent& event) {
                         if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                             update();
                     });
}

} // namespace canned_responses_view_impl::CannedResponseForm
