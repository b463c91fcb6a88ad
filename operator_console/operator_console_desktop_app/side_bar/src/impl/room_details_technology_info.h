#pragma once

#include "room_details_rows_section.h"

class QImage;

namespace side_bar_impl {

// Browser, operating system and user agent, each value escaped here.
class RoomDetailsTechnologyInfo : public RoomDetailsRowsSection
{
public:
    explicit RoomDetailsTechnologyInfo(QWidget* parent = nullptr);

    void setBrowser(const QImage& icon, const QString& text);
    void setOs(const QImage& icon, const QString& text);
    void setUserAgent(const QString& userAgent);

private:
    RoomDetailsInfoWidget* m_browser;
    RoomDetailsInfoWidget* m_os;
    RoomDetailsInfoWidget* m_userAgent;
};

} // namespace side_bar_impl
