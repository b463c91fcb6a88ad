/*
 * Offers one presence, online or away, as a checkable action. The constructor, the model's
 * own-presence event and the network's state event all lead to updateState(), which works out both
 * flags afresh from the current model and network. A trigger only passes the request to the
 * controller; the check mark follows what the model reports.
 */
#include "impl/presence_status_actions.h"

#include "core_actions_texts.h"

#include "controller.h"
#include "model.h"
#include "model_event.h"
#include "network.h"
#include "view_context.h"

#include <QDebug>

namespace core_actions_impl {

PresenceStatusAction::PresenceStatusAction(bool away, ViewContext* viewContext, QObject* parent)
    : QAction(away ? CoreActionsTexts::away() : CoreActionsTexts::online(), parent)
    , m_viewContext(viewContext)
    , m_away(away)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, &PresenceStatusAction::onTriggered);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPresenceStatusChanged)
            updateState();
    });
    connect(viewContext->network(), &Network::networkEvent, this,
            [this](const NetworkEvent& event) {
                if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                    updateState();
            });
    updateState();
}

void PresenceStatusAction::updateState()
{
    setEnabled(m_viewContext->network()->networkState().isOnline());
    // Logged in with the own presence still Offline reads as Online.
    const bool isAway = m_viewContext->model()->myPresenceStatus() == OperatorPresenceStatus::Away;
    // Reads the enabled flag, so that must be set first. With the own presence Offline on a usable
    // connection, isAway is false: the action with m_away false is checked, the other is not.
    setChecked(isEnabled() && isAway == m_away);
}

void PresenceStatusAction::onTriggered()
{
    qDebug().noquote() << "Changing operator presence status to:"
                       << (m_away ? QStringLiteral("Away") : QStringLiteral("Online"));
    m_viewContext->controller()->changeMyPresenceStatus(m_away);
}

} // namespace core_actions_impl
