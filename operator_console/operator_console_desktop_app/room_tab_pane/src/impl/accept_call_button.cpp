#include "impl/accept_call_button.h"

#include "impl/accept_call_button_styles.h"
#include "room_tab_pane_texts.h"

#include "controller.h"
#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "my_operator_permissions.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include <QDebug>
#include <QTimer>

namespace room_tab_pane_impl {

namespace {

constexpr int readjustAfterAutoAcceptMs = 5000;

} // namespace

AcceptCallButton::AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_readjustTimer(new QTimer(this))
{
    m_readjustTimer->setSingleShot(true);
    m_readjustTimer->setInterval(readjustAfterAutoAcceptMs);
    connect(m_readjustTimer, &QTimer::timeout, this, &AcceptCallButton::adjust);
    viewContext->modelEventRouter()->followRoom(
        roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(this, &MButton::clicked, this, &AcceptCallButton::onButtonClicked);
    adjust();
    handleAutoAcceptCall();
}

void AcceptCallButton::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    switch (room->status().value()) {
    case RoomStatus::Regular:
        setButtonStyle(AcceptCallButtonNoBlinkStyle::instance());
        setVisible(room->relationType() == RoomRelationType::Monitor);
        setText(RoomTabPaneTexts::joinChat());
        setToolTip(RoomTabPaneTexts::joinThisChat());
        break;
    case RoomStatus::VisitorCalling:
    case RoomStatus::VisitorMissed:
        setText(RoomTabPaneTexts::acceptCall());
        setToolTip(RoomTabPaneTexts::acceptThisCall());
        setButtonStyle(AcceptCallButtonBlinkStyle::instance());
        setVisible(true);
        break;
    default:
        qCritical().noquote() << "Unhandled RoomStatus, roomId: " + QString::number(m_roomId);
        break;
    }
}

void AcceptCallButton::handleAutoAcceptCall()
{
    const Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    // A tab built again (the pane rebuilds on any permission change) must not
    // accept a call a second time: canAcceptVisitorCall is false once sent.
    if (room->relationType() != RoomRelationType::Talker ||
        !model->myOperatorPermissions()->autoAcceptChats() ||
        !RoomTabPaneConfig::getFrom(m_viewContext->profile()).m_acceptVisitorCallsAutomatically ||
        !room->canAcceptVisitorCall())
        return;
    QTimer::singleShot(0, this, &AcceptCallButton::acceptAutomatically);
    hide();
    m_readjustTimer->start();
}

void AcceptCallButton::acceptAutomatically()
{
    // Another tab of the same room (the one a rebuild replaced) may have sent
    // it in the meantime.
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room || !room->canAcceptVisitorCall())
        return;
    m_viewContext->controller()->acceptVisitorCall(m_roomId);
}

void AcceptCallButton::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomRelationTypeChanged ||
        event.type() == ModelEventType::RoomStatusChanged)
        adjust();
}

void AcceptCallButton::onButtonClicked()
{
    m_viewContext->setCurrentRoomId(m_roomId);
    m_viewContext->controller()->acceptVisitorCall(m_roomId);
}

} // namespace room_tab_pane_impl
