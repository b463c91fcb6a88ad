/*
 * Builds model values from a few parameters and fills the rest with fixed or derived data. Texts
 * and times that depend on an id are computed from it, so two values with different ids can be
 * told apart and a test can predict their contents.
 */
#include "model_fixtures.h"

WebPage ModelFixtures::page(int pageNumber, const QString& url)
{
    // An empty url means "make one up": page 3 then gets an address ending in "/3". A test
    // therefore cannot create a page with an empty address through this function.
    return WebPage(pageNumber,
                   url.isEmpty() ? QStringLiteral("https://site.example/%1").arg(pageNumber) : url,
                   1000, 2000);
}

VisitorSnapshot ModelFixtures::visitorSnapshot(qint64 visitorId, const QList<WebPage>& pages,
                                               int presenceStatus)
{
    // The session text carries the id, so visitor 7 has "session-7"; the agent, host and referrer
    // are the same for every visitor.
    return VisitorSnapshot(visitorId, presenceStatus, QStringLiteral("session-%1").arg(visitorId),
                           "Agent/1.0", "192.0.2.10", "host.example", "https://ref.example/", pages,
                           VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentDisplayInfo(),
                           ReferrerDisplayInfo());
}

VisitorSnapshot ModelFixtures::visitorSnapshot(qint64 visitorId)
{
    // The single page is number 1 with its generated address, and the presence is the default of
    // the other overload.
    return visitorSnapshot(visitorId, {page(1)});
}

Operator ModelFixtures::anOperator(qint64 operatorNumber, qint64 sessionId, const QString& nickName,
                                   OperatorPresenceStatus presenceStatus, int roomsCount)
{
    // For the nick name "Ann" the login is "ann" and the full name "Ann Full". Nick names that
    // differ only in case therefore share a login.
    return Operator(operatorNumber, sessionId, nickName.toLower(), nickName, nickName + " Full",
                    nickName.toLower() + "@example.com", "Sales", roomsCount, presenceStatus);
}

RoomTalker ModelFixtures::talker(qint64 sessionId, const QString& nickName, bool isOnline)
{
    return RoomTalker(sessionId, nickName, TalkerDetails(), isOnline);
}

TextMessage ModelFixtures::textMessage(qint64 textMessageId, qint64 senderSessionId,
                                       TextMessageType type, qint64 roomId)
{
    // The id also sets the fourth argument and the text: message 5 gets 1005 and "text 5", so
    // messages with rising ids have rising values there too.
    return TextMessage(textMessageId, roomId, 7, 1000 + textMessageId, 0, senderSessionId, "Sender",
                       0, QStringLiteral("text %1").arg(textMessageId), QString(), type, 1);
}
