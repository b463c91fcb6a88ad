/*
 * Takes in the state that the server sends for the whole console and hands it to the model:
 * identity, canned responses, operators, which visitor is in which room, and the own presence.
 * Events with arguments read them by position into local values first and make a single call on
 * the model or one of its pools last. A list that breaks off is therefore logged and changes
 * nothing, and a complete one is handed over whole.
 */
#include "console_state_events.h"

#include "canned_response.h"
#include "canned_response_pool.h"
#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "prime/string_util.h"
#include "visitor_to_room_relations.h"

#include <QDebug>
#include <QHash>
#include <QList>

namespace chat_server_event_handler_impl {

void StartOperatorConsoleStateLoadingEvent::execute()
{
    qint64 myOperatorSessionId = 0;
    QString consoleStateText1;
    bool consoleStateFlag = false;
    QString uploadPathSegment;
    qint64 myOperatorNumber = 0;
    if (!m_args.getInt64(0, &myOperatorSessionId) || !m_args.getString(1, &consoleStateText1) ||
        !m_args.getBool(2, &consoleStateFlag) || !m_args.getString(3, &uploadPathSegment) ||
        !m_args.getInt64(4, &myOperatorNumber)) {
        logInvalidArgs();
        return;
    }
    // The order differs from that of the arguments: the operator number, sent last at index 4,
    // goes first, and the flag from index 2 goes last. Number and session id are both qint64, so
    // swapping them would still compile.
    m_pModel->setOperatorConsoleIdentity(myOperatorNumber, myOperatorSessionId, consoleStateText1,
                                         uploadPathSegment, consoleStateFlag);
}

void LoadCannedResponseTitlesAndTextsEvent::execute()
{
    int count = 0;
    if (!m_args.getInt(0, &count)) {
        logInvalidArgs();
        return;
    }
    QList<CannedResponse> cannedResponses;
    for (int i = 0; i < count; ++i) {
        // Index 0 holds the count and each response takes four tokens, so response 0 starts at
        // index 1, response 1 at 5 and response 2 at 9.
        const int first = 1 + 4 * i;
        QString id;
        int ownerType = 0;
        QString titleAndText;
        QString path;
        if (!m_args.getString(first, &id) || !m_args.getInt(first + 1, &ownerType) ||
            !m_args.getString(first + 2, &titleAndText) || !m_args.getString(first + 3, &path)) {
            logInvalidArgs();
            return;
        }
        cannedResponses.append(
            CannedResponse(id, CannedResponseOwnerType::fromInt(ownerType), titleAndText, path));
    }
    // Reached only when every response could be read; a count of 0 hands over an empty list.
    m_pModel->cannedResponsePool()->setCannedResponses(cannedResponses);
}

namespace {

// One operator in the layout of nine tokens (with operator number and login)
// or of seven (without: the number is derived from the nick name).
bool readOperator(const Args& args, int first, int tokensPerOperator, Operator* anOperator)
{
    qint64 operatorNumber = 0;
    qint64 sessionId = 0;
    QString login;
    QString nickName;
    int index = first;
    // Each read moves index on and || stops at the first failure, so the reads have to stand in
    // the order in which the tokens are sent.
    if (tokensPerOperator == 9) {
        if (!args.getInt64(index++, &operatorNumber) || !args.getInt64(index++, &sessionId) ||
            !args.getString(index++, &login) || !args.getString(index++, &nickName))
            return false;
    } else {
        if (!args.getInt64(index++, &sessionId) || !args.getString(index++, &nickName))
            return false;
        // The number depends on nothing but the nick name here, so two operators with the same
        // nick name would share it. The login stays empty in this layout.
        operatorNumber = StringUtil::int64HashCode(nickName);
    }
    // Both layouts end in the same five tokens: 4 + 5 make nine, 2 + 5 make seven. The caller's
    // operator is assigned only after the last of them has been read.
    QString fullName;
    QString email;
    QString departments;
    int roomsCount = 0;
    int presenceStatus = 0;
    if (!args.getString(index++, &fullName) || !args.getString(index++, &email) ||
        !args.getString(index++, &departments) || !args.getInt(index++, &roomsCount) ||
        !args.getInt(index++, &presenceStatus))
        return false;
    *anOperator = Operator(operatorNumber, sessionId, login, nickName, fullName, email, departments,
                           roomsCount, OperatorPresenceStatus::fromInt(presenceStatus));
    return true;
}

} // namespace

void ServerCompanyStateChangedEvent::execute()
{
    int count = 0;
    int tokensPerOperator = 0;
    if (!m_args.getInt(0, &count) || !m_args.getInt(1, &tokensPerOperator)) {
        logInvalidArgs();
        return;
    }
    // Checked before the loop because the value also sets the step from one operator to the next:
    // with 9 the second operator starts at index 11, with 7 at index 9.
    if (tokensPerOperator != 9 && tokensPerOperator != 7) {
        qCritical() << "Wrong numberOfArgumentsPerOperator=" << tokensPerOperator;
        return;
    }
    QList<Operator> operators;
    for (int i = 0; i < count; ++i) {
        Operator anOperator;
        // A cut-off list is no news about who left: keep the pool as it is
        // rather than announce everyone after the cut as gone.
        if (!readOperator(m_args, 2 + tokensPerOperator * i, tokensPerOperator, &anOperator)) {
            logInvalidArgs();
            return;
        }
        operators.append(anOperator);
    }
    m_pModel->operatorPool()->setOperators(operators);
}

void CaughtVisitorsChangedEvent::execute()
{
    int count = 0;
    if (!m_args.getInt(0, &count)) {
        logInvalidArgs();
        return;
    }
    QHash<qint64, qint64> relations;
    for (int i = 0; i < count; ++i) {
        qint64 visitorId = 0;
        qint64 roomId = 0;
        if (!m_args.getInt64(1 + 2 * i, &visitorId) || !m_args.getInt64(2 + 2 * i, &roomId)) {
            logInvalidArgs();
            return;
        }
        // Keyed by visitor, so a visitor named twice keeps the later room: the tokens 2, 7, 1, 7,
        // 2 leave visitor 7 with room 2.
        relations.insert(visitorId, roomId);
    }
    m_pModel->visitorToRoomRelations()->setRelations(relations);
}

void EndOperatorConsoleStateLoadingEvent::execute()
{
    m_pModel->onEndOperatorConsoleStateLoading();
}

void PresenceStatusChangedEvent::execute()
{
    int presenceStatus = 0;
    if (!m_args.getInt(0, &presenceStatus)) {
        logInvalidArgs();
        return;
    }
    m_pModel->setMyPresenceStatus(OperatorPresenceStatus::fromInt(presenceStatus));
}

} // namespace chat_server_event_handler_impl
