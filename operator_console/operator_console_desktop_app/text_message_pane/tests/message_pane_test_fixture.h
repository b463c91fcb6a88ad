/*
 * Supplies the data behind a message pane, but no pane: a logged-in view context, two operators,
 * two rooms and messages with fixed times and senders. A test builds PaneFixture, hands context()
 * to the pane it creates, and puts messages into a room's pool with add(), before or after the
 * pane exists.
 */
#pragma once

#include "model.h"
#include "model_fixtures.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

// One open profile logged in as operator number 1 ("Ann"), with a colleague
// number 2 ("Bob") and rooms 100 (current) and 200.
namespace message_pane_test {

constexpr qint64 myNumber = 1;
constexpr qint64 colleagueNumber = 2;
// Belongs to neither operator of PaneFixture, so messageOf() names this sender "Visitor".
constexpr qint64 strangerNumber = 77;
constexpr qint64 roomA = 100;
constexpr qint64 roomB = 200;
inline const qint64 noon =
    QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();

inline QString shortTimeAt(qint64 utcMillis)
{
    // Uses the machine's time zone and default locale, so expected texts are built with this
    // function instead of a literal such as "12:00".
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMillis).toLocalTime().time(),
                              QLocale::ShortFormat);
}

// A message of the sender number at noon plus `afterMillis`.
inline TextMessage messageOf(qint64 id, TextMessageType type, qint64 senderNumber,
                             const QString& text, qint64 afterMillis = 0, qint64 roomId = roomA,
                             const QString& translatedText = QString(), qint64 editedMillis = 0)
{
    // Every number except 1 and 2 ends up as "Visitor", a system sender of -1 included.
    const QString nick = senderNumber == myNumber          ? QStringLiteral("Ann")
                         : senderNumber == colleagueNumber ? QStringLiteral("Bob")
                                                           : QStringLiteral("Visitor");
    return TextMessage(id, roomId, senderNumber, noon + afterMillis, editedMillis,
                       senderNumber * 10, nick, 0, text, translatedText, type, 1);
}

struct PaneFixture
{
    PaneFixture()
    {
        // The value that goes with an operator number is ten times that number, here and in
        // messageOf(): 1 gives 10, 2 gives 20. Keep the factor the same in both places, or
        // messages no longer match the operators.
        views.logIn(myNumber * 10);
        model()->operatorPool()->setOperators(
            {ModelFixtures::anOperator(myNumber, myNumber * 10, QStringLiteral("Ann")),
             ModelFixtures::anOperator(colleagueNumber, colleagueNumber * 10,
                                       QStringLiteral("Bob"))});
        views.createRoom(roomA);
        views.createRoom(roomB);
        QCoreApplication::processEvents();
        views.context()->setCurrentRoomId(roomA);
    }

    ViewContext* context() const { return views.context(); }
    Model* model() const { return views.context()->model(); }
    Room* room(qint64 roomId = roomA) const { return model()->roomPool()->findRoomById(roomId); }
    void add(const TextMessage& message)
    {
        // The room has to be one that was created before, since the result of the lookup is used
        // at once.
        room(message.roomId())->textMessagePool()->addTextMessage(message);
    }

    ViewContextFixture views;
};

} // namespace message_pane_test
