/*
 * Converts room relations to and from the server's names, matching case exactly.
 */
#include "room_relation_type.h"

#include <QDebug>

RoomRelationType RoomRelationType::fromName(const QString& name)
{
    if (name == QLatin1String("talker"))
        return Talker;
    if (name == QLatin1String("monitor"))
        return Monitor;
    qCritical() << "Unexpected name:" << name;
    return Unknown;
}

QString RoomRelationType::name() const
{
    // Unknown has no case here, so it is logged and gives "0", which is not a server name.
    switch (m_value) {
    case Talker:
        return QStringLiteral("talker");
    case Monitor:
        return QStringLiteral("monitor");
    }
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}
