/*
 * Handles what concerns the logged-in operator or the account: room sync, forced logout, billing
 * messages, restricted IP addresses and permissions. The events that act pass what they read to
 * the controller, the network or the model. Arguments that cannot be read leave the model as it
 * was, except for permissions, which are then cleared rather than kept. Other events end in a log
 * record at most.
 */
#include "operator_level_events.h"

#include "access_restrictions_ip_address.h"
#include "access_restrictions_pool.h"
#include "args_iterator.h"
#include "billing_message.h"
#include "controller.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "network.h"
#include "room.h"
#include "room_pool.h"

#include <QDebug>
#include <QHash>
#include <QList>

namespace chat_server_event_handler_impl {

void SyncEvent::execute()
{
    QList<qint64> roomIds;
    if (!m_args.getInt64List(0, &roomIds)) {
        logInvalidArgs();
        return;
    }
    m_pController->onSyncEvent(roomIds);
}

void OperatorForceLogoutEvent::execute()
{
    // The model is cleared by the connection's state change, not here.
    m_pNetwork->logout();
}

void OperatorBillingMessageEvent::execute()
{
    QString text;
    QString typeName;
    if (!m_args.getString(0, &text) || !m_args.getString(1, &typeName)) {
        logInvalidArgs();
        return;
    }
    const BillingMessageType type = BillingMessageType::fromName(typeName);
    // A type name that is not known here leaves the messages as they are, without a log record.
    if (type == BillingMessageType::Unknown)
        return;
    // At most one message per type; an empty text removes that type's message.
    BillingMessageList billingMessages;
    // The list is rebuilt from the messages of the other types and the new one goes to the end.
    // With a first and a second type held, a new text for the first puts it after the second; an
    // empty text leaves the second alone.
    for (const BillingMessage& billingMessage : m_pModel->billingMessages()) {
        if (!(billingMessage.type() == type))
            billingMessages.append(billingMessage);
    }
    if (!text.isEmpty())
        billingMessages.append(BillingMessage(type, text));
    m_pModel->setBillingMessage(billingMessages);
}

void ParentBrowserPresenceEvent::execute()
{
    qint64 roomId = 0;
    bool isPresent = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isPresent))
        logInvalidArgs();
}

void ControllerError::execute()
{
    qCritical().noquote() << "Controller error. Args=" + printedArgs(m_args);
}

void LoadAccessRestrictionsIpAddressesEvent::execute()
{
    ArgsIterator iterator(m_args, 0);
    QList<AccessRestrictionsIpAddress*> ipAddresses;
    if (!iterator.next(&ipAddresses)) {
        // Entries read before the failure are already in the list and owned here; dropping a list
        // of raw pointers would not free them.
        qDeleteAll(ipAddresses);
        logInvalidArgs();
        return;
    }
    m_pModel->accessRestrictionsPool()->setIpAddresses(ipAddresses);
}

void OperatorPermissionsEvent::execute()
{
    MyOperatorPermissions* permissions = m_pModel->myOperatorPermissions();
    int count = 0;
    // A missing count and a count of 0 are treated alike: the permissions are cleared without a
    // log record. A name that cannot be read does the same below, even after others were read.
    if (!m_args.getInt(0, &count) || count == 0) {
        permissions->clear();
        return;
    }
    QHash<QString, QString> values;
    for (int i = 0; i < count; ++i) {
        QString name;
        if (!m_args.getString(1 + 2 * i, &name)) {
            permissions->clear();
            return;
        }
        QString value;
        // A failed read does not end the loop: the name is entered all the same, and the name is
        // what isPresent looks for.
        m_args.getString(2 + 2 * i, &value);
        values.insert(name, value);
    }
    // Being named grants a permission whatever the value, also an empty one.
    const auto isPresent = [&](const char* name) { return values.contains(QLatin1String(name)); };
    // One value can name several scopes, each looked for as a substring after lower-casing.
    // "Operator,Company" thus allows the operator's and the company's responses to be updated, but
    // not the department's.
    const QString cannedResponseScopes =
        values.value(QStringLiteral("update-canned-responses")).toLower();

    permissions->setAutoAcceptChats(isPresent("auto-accept-chats"));
    permissions->setBlockVisitors(isPresent("block-visitors"));
    // Has to come before the check below, which reads the new value back.
    permissions->setMonitorChats(isPresent("monitor-chats"));
    // Without the permission the monitored chats close on this console at once.
    if (!permissions->monitorChats()) {
        // The ids are collected first and the rooms removed in a second loop, so that no room
        // leaves the pool while its rooms are being walked through.
        QList<qint64> monitorRoomIds;
        for (const Room* room :
             m_pModel->roomPool()->roomsByRelationType(RoomRelationType::Monitor))
            monitorRoomIds.append(room->roomId());
        for (qint64 roomId : std::as_const(monitorRoomIds))
            m_pModel->roomPool()->removeRoom(roomId);
    }
    permissions->setUpdateOperatorCannedResponses(
        cannedResponseScopes.contains(QLatin1String("operator")));
    permissions->setUpdateDepartmentCannedResponses(
        cannedResponseScopes.contains(QLatin1String("department")));
    permissions->setUpdateCompanyCannedResponses(
        cannedResponseScopes.contains(QLatin1String("company")));
    permissions->setDeleteMessages(isPresent("delete-messages"));
    permissions->setEditMessages(isPresent("edit-messages"));
    // Unlike the permissions tested by name, this one hands on its value as sent; it is empty when
    // the name is missing.
    permissions->setSuperviseChats(values.value(QStringLiteral("supervise-chats")));
}

void PlaySoundEvent::execute() {}

void VisitorCallAcceptedEvent::execute() {}

// The connection has logged the operator out and told the main window.
void OperatorLoginError::execute() {}

void ldims::execute() {}

} // namespace chat_server_event_handler_impl
