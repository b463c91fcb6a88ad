#pragma once

#include "operator.h"
#include "room_talker.h"
#include "text_message.h"
#include "visitor_snapshot.h"
#include "web_page.h"

#include <QList>
#include <QString>

// Small values for the model's tests.
namespace ModelFixtures {

WebPage page(int pageNumber, const QString& url = QString());
// A visitor on the site (presence 1) with the given pages.
VisitorSnapshot visitorSnapshot(qint64 visitorId, const QList<WebPage>& pages,
                                int presenceStatus = 1);
// A visitor with one page.
VisitorSnapshot visitorSnapshot(qint64 visitorId);

// An operator whose login and names derive from the nick name.
Operator anOperator(qint64 operatorNumber, qint64 sessionId, const QString& nickName,
                    OperatorPresenceStatus presenceStatus = OperatorPresenceStatus::Online,
                    int roomsCount = 0);
RoomTalker talker(qint64 sessionId, const QString& nickName, bool isOnline = true);
// A message of the type from the given session, in room 100 unless told.
TextMessage textMessage(qint64 textMessageId, qint64 senderSessionId,
                        TextMessageType type = TextMessageType::Visitor, qint64 roomId = 100);

} // namespace ModelFixtures
