#pragma once

#include "room_details_rows_section.h"

class QImage;

namespace side_bar_impl {

// Address, host, location with its flag, the visitor's local time and the
// referrer. Plain values are escaped here; the referrer comes as markup.
class RoomDetailsGeneralInfo : public RoomDetailsRowsSection
{
public:
    explicit RoomDetailsGeneralInfo(QWidget* parent = nullptr);

    void setIpAddress(const QString& ipAddress);
    void setHost(const QString& host);
    // A null flag keeps the location pin.
    void setLocation(const QImage& flag, const QString& text);
    void setLocalTime(const QString& localTime);
    // A null icon gives the referrer icon.
    void setReferrer(const QImage& icon, const QString& html);

private:
    RoomDetailsInfoWidget* m_ip;
    RoomDetailsInfoWidget* m_host;
    RoomDetailsInfoWidget* m_location;
    RoomDetailsInfoWidget* m_localTime;
    RoomDetailsInfoWidget* m_referrer;
};

} // namespace side_bar_impl
