/*
 * Checks presence numbers and gives each status its name in the display language. The two treat
 * unknown numbers differently: fromInt replaces them, while displayName shows the number itself.
 */
#include "operator_presence_status.h"

#include "internationalization/tr.h"

#include <QDebug>

OperatorPresenceStatus OperatorPresenceStatus::fromInt(int value)
{
    // Relies on the values running from 1 to 3 without a gap; 0 or 4 is logged and becomes Online.
    if (value >= Online && value <= Away)
        return OperatorPresenceStatus(value);
    qCritical() << "Unexpected value:" << value;
    return Online;
}

QString OperatorPresenceStatus::displayName() const
{
    switch (m_value) {
    case Online: {
        static const Tr tr{
            {Tr::English, "Online"}, {Tr::Russian, "В сети"},  {Tr::Chinese, "在线"},
            {Tr::German, "Online"},  {Tr::French, "En ligne"},
        };
        return tr.toString();
    }
    case Offline: {
        static const Tr tr{
            {Tr::English, "Offline"}, {Tr::Russian, "Не в сети"}, {Tr::Chinese, "离线"},
            {Tr::German, "Offline"},  {Tr::French, "Hors ligne"},
        };
        return tr.toString();
    }
    case Away: {
        static const Tr tr{
            {Tr::English, "Away"},    {Tr::Russian, "Нет на месте"}, {Tr::Chinese, "离开"},
            {Tr::German, "Abwesend"}, {Tr::French, "Absent"},
        };
        return tr.toString();
    }
    }
    // Reached when the int constructor was given a number outside the table, since it does not
    // check.
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}
