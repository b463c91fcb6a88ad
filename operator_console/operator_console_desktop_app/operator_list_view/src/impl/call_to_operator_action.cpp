/*
 * Keeps one action in step with the table's selection and the rooms, and on a trigger either opens
 * an existing private room or asks the server for a call. Selection changes, model resets, a
 * change of the current room and certain model events lead to updateState(), which works out text,
 * tool tip and enabled state from scratch. onTriggered() looks up the operator and the room again
 * instead of relying on what updateState() found.
 */
#include "impl/call_to_operator_action.h"

#include "impl/selected_operator.h"
#include "operator_list_view_texts.h"

#include "args.h"
#include "model.h"
#include "model_event.h"
#include "network.h"
#include "operator.h"
#include "room.h"
#include "view_context.h"

#include "text/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QItemSelectionModel>

namespace operator_list_view_impl {

CallToOperatorAction::CallToOperatorAction(ViewContext* viewContext, QAbstractItemView* tableView,
                                           QObject* parent)
    : QAction(OperatorListViewTexts::call(), parent)
    , m_viewContext(viewContext)
    , m_tableView(tableView)
{
    connect(m_viewContext, &ViewContext::currentRoomChanged, this,
            &CallToOperatorAction::updateState);
    connect(m_viewContext->model(), &Model::modelEvent, this, &CallToOperatorAction::onModelEvent);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CallToOperatorAction::updateState);
    // A reset that drops the selected operator (Offline ones hidden, say)
    // empties the selection without a word.
    connect(m_tableView->model(), &QAbstractItemModel::modelReset, this,
            &CallToOperatorAction::updateState);
    connect(this, &QAction::triggered, this, &CallToOperatorAction::onTriggered);
    updateState();
}

void CallToOperatorAction::onModelEvent(const ModelEvent& event)
{
    // Other events leave the state as it is, so a new condition in updateState() may need its
    // event added here.
    switch (event.type().value()) {
    case ModelEventType::OperatorPoolUpdated:
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
    case ModelEventType::RoomStatusChanged:
    case ModelEventType::TalkersUpdated:
        updateState();
        break;
    default:
        break;
    }
}

void CallToOperatorAction::updateState()
{
    // Start from the disabled call state, so that an early return has only a tool tip to set and
    // no text is left over from a private room.
    setEnabled(false);
    setText(OperatorListViewTexts::call());
    const Operator* anOperator = selectedOperator(m_tableView);
    if (!anOperator) {
        setToolTip(OperatorListViewTexts::cannotCallNoOperatorSelected());
        return;
    }
    const QString nickName = anOperator->nickName();
    const auto toolTip = [this, &nickName](const QString& text) {
        setToolTip(plainToolTip(text.arg(nickName)));
    };
    // An open private room wins: it can be switched to even when the other
    // operator went Offline.
    if (const Room* room = privateRoomWith(m_viewContext->model(), *anOperator)) {
        // With private room 7 already current there is nothing to switch to, so the action stays
        // disabled; with room 4 current it becomes a switch to 7.
        if (room->roomId() == m_viewContext->currentRoomId()) {
            toolTip(OperatorListViewTexts::cannotCallAlreadyInRoom());
            return;
        }
        setText(OperatorListViewTexts::room());
        toolTip(OperatorListViewTexts::switchToPrivateRoomWithOperator());
        setEnabled(true);
        return;
    }
    if (anOperator->presenceStatus() == OperatorPresenceStatus::Offline) {
        toolTip(OperatorListViewTexts::cannotCallOfflineOperator());
        return;
    }
    // Checked after Offline, so one's own row gets the offline tool tip if its status says so.
    if (anOperator->sessionId() == m_viewContext->model()->myOperatorSessionId()) {
        toolTip(OperatorListViewTexts::cannotCallToYourself());
        return;
    }
    toolTip(OperatorListViewTexts::callToOperator());
    setEnabled(true);
}

void CallToOperatorAction::onTriggered()
{
    const Operator* anOperator = selectedOperator(m_tableView);
    if (!anOperator) {
        qCritical().noquote() << "No selected operator";
        return;
    }
    // Same precedence as in updateState(): a shared room is switched to, and no command goes to
    // the server.
    if (const Room* room = privateRoomWith(m_viewContext->model(), *anOperator)) {
        m_viewContext->setCurrentRoomId(room->roomId());
        return;
    }
    Args args;
    // The command names the operator by session id, not by operator number.
    args.addInt64(anOperator->sessionId());
    m_viewContext->network()->sendCommandToServer(QStringLiteral("CALLOP"), args);
}

} // namespace operator_list_view_impl
