/*
 * Keeps five captioned rows about where the visitor comes from. Each setter writes its row and
 * then calls updateVisibility(), so that the section's visibility follows the new content.
 */
#include "room_details_general_info.h"

#include "html_util/html_util.h"
#include "room_details_info_widget.h"
#include "side_bar_icons.h"
#include "side_bar_texts.h"

#include <QImage>

namespace side_bar_impl {

RoomDetailsGeneralInfo::RoomDetailsGeneralInfo(QWidget* parent)
    : RoomDetailsRowsSection(parent)
    , m_ip(addRow(SideBarTexts::ip()))
    , m_host(addRow(SideBarTexts::host()))
    , m_location(addRow(SideBarTexts::location()))
    , m_localTime(addRow(SideBarTexts::localTime()))
    , m_referrer(addRow(SideBarTexts::referrer()))
{
    // The referrer row gets no icon here; setReferrer() gives it one with each value.
    const SideBarIcons& icons = SideBarIcons::instance();
    m_ip->setIcon(icons.ip, QSize(12, 16));
    m_host->setIcon(icons.host, QSize(16, 12));
    m_location->setIcon(icons.location, QSize(12, 16));
    m_localTime->setIcon(icons.localTime, QSize(16, 16));
    updateVisibility();
}

void RoomDetailsGeneralInfo::setIpAddress(const QString& ipAddress)
{
    m_ip->setText(HtmlUtil::escape(ipAddress));
    updateVisibility();
}

void RoomDetailsGeneralInfo::setHost(const QString& host)
{
    m_host->setText(HtmlUtil::escape(host));
    updateVisibility();
}

// The icon is set at every call, in both cases, so that a flag from an earlier location does not
// stay beside a new text.
void RoomDetailsGeneralInfo::setLocation(const QImage& flag, const QString& text)
{
    if (flag.isNull())
        m_location->setIcon(SideBarIcons::instance().location, QSize(12, 16));
    else
        m_location->setIconImage(flag, 16);
    m_location->setText(HtmlUtil::escape(text));
    updateVisibility();
}

void RoomDetailsGeneralInfo::setLocalTime(const QString& localTime)
{
    m_localTime->setText(HtmlUtil::escape(localTime));
    updateVisibility();
}

void RoomDetailsGeneralInfo::setReferrer(const QImage& icon, const QString& html)
{
    if (icon.isNull())
        m_referrer->setIcon(SideBarIcons::instance().referrer, QSize(16, 16));
    else
        m_referrer->setIconImage(icon, 16);
    // Not escaped, unlike the other rows: the caller passes a finished link, which escaping would
    // turn into visible tags.
    m_referrer->setText(html);
    updateVisibility();
}

} // namespace side_bar_impl
