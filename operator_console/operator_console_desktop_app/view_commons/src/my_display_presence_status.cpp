/*
 * Turns a status into two strings: a fixed English name for logs and a text in the display
 * language for the screen. Neither switch has a default, so a number outside the enumeration,
 * which the int constructor lets in, drops to the logging lines at the end.
 */
#include "my_display_presence_status.h"

#include "view_commons_texts.h"

#include <QDebug>

QString MyDisplayPresenceStatus::name() const
{
    switch (m_value) {
    case Offline:
        return QStringLiteral("Offline");
    case ChoosingServer:
        return QStringLiteral("ChoosingServer");
    case Connecting:
        return QStringLiteral("Connecting");
    case Reconnecting:
        return QStringLiteral("Reconnecting");
    case Authenticating:
        return QStringLiteral("Authenticating");
    case Online:
        return QStringLiteral("Online");
    case Away:
        return QStringLiteral("Away");
    }
    qCritical() << "Unexpected case:" << m_value;
    // MyDisplayPresenceStatus(9), for example, gives "9".
    return QString::number(m_value);
}

const QString& MyDisplayPresenceStatus::displayName() const
{
    switch (m_value) {
    case Offline:
        return ViewCommonsTexts::offline();
    case ChoosingServer:
        return ViewCommonsTexts::choosingServer();
    case Connecting:
        return ViewCommonsTexts::connecting();
    case Reconnecting:
        return ViewCommonsTexts::reconnecting();
    case Authenticating:
        return ViewCommonsTexts::authenticating();
    case Online:
        return ViewCommonsTexts::online();
    case Away:
        return ViewCommonsTexts::away();
    }
    // One line, with the number: name() would log a second one.
    qCritical() << "Unexpected case:" << m_value;
    // The return type is a reference, so the fallback is a lasting text and not a string built
    // here.
    return ViewCommonsTexts::offline();
}
