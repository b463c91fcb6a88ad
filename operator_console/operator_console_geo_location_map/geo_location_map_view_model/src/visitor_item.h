#pragma once

#include "visitor_chat_status.h"

#include <QString>
#include <QtGlobal>

namespace geo_location_map_view_model {

// One visitor as the map sees it. A copyable value.
class VisitorItem
{
public:
    VisitorItem() = default;
    VisitorItem(qint64 visitorId, double latitude, double longitude, const QString& label,
                VisitorChatStatus chatStatus, bool isPresent);

    bool isNull() const { return m_isNull; }
    // The key by which the map matches items.
    qint64 visitorId() const { return m_visitorId; }
    // Degrees, north positive.
    double latitude() const { return m_latitude; }
    // Degrees, east positive.
    double longitude() const { return m_longitude; }
    // The URL of the visitor's last page; the map only compares it, to notice
    // that the visitor moved on.
    const QString& label() const { return m_label; }
    VisitorChatStatus chatStatus() const { return m_chatStatus; }
    bool isPresent() const { return m_isPresent; }

    bool operator==(const VisitorItem&) const = default;

private:
    bool m_isNull = true;
    qint64 m_visitorId = 0;
    double m_latitude = 0;
    double m_longitude = 0;
    QString m_label;
    VisitorChatStatus m_chatStatus;
    bool m_isPresent = false;
};

} // namespace geo_location_map_view_model
