#pragma once

#include <QString>

// The corner pop-ups' texts, in the current display language.
class CornerNotificationsTexts
{
public:
    static const QString& newVisitor();
    // "%1" is the number of visitors.
    static const QString& newVisitorsEnterTheSite();
    static const QString& ipAddress();
    static const QString& show();
    // "%1" is the room's name.
    static const QString& messageFrom();
    static const QString& systemMessage();
    static const QString& room();
    static const QString& incomingCall();
    // "%1" is the visitor's name in bold, with a blank on each side.
    static const QString& visitorIsCalling();
    // "%1" is the room's name in bold.
    static const QString& operatorCallFromRoom();
    static const QString& accept();
    static const QString& deny();
    // "%1" is the operator's nick name and the presence word.
    static const QString& operatorIsNow();
};
