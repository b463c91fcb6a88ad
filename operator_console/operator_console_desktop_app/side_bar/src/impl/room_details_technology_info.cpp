/*
 * Fills three fixed rows with the visitor's browser, system and user agent. Each setter escapes
 * its value, because rows take markup, and then calls updateVisibility() so that a row appears or
 * goes with its value.
 */
#include "room_details_technology_info.h"

#include "html_util/html_util.h"
#include "room_details_info_widget.h"
#include "side_bar_icons.h"
#include "side_bar_texts.h"

#include <QImage>

namespace side_bar_impl {

// Members are initialised in the order they are declared, so that order in the header also sets
// the order of the rows on screen.
RoomDetailsTechnologyInfo::RoomDetailsTechnologyInfo(QWidget* parent)
    : RoomDetailsRowsSection(parent)
    , m_browser(addRow(SideBarTexts::browser()))
    , m_os(addRow(SideBarTexts::os()))
    , m_userAgent(addRow(SideBarTexts::userAgent()))
{
    // This icon is the same for every visitor and is set once; the other two arrive with their
    // values.
    m_userAgent->setIcon(SideBarIcons::instance().userAgentString, QSize(16, 16));
    updateVisibility();
}

void RoomDetailsTechnologyInfo::setBrowser(const QImage& icon, const QString& text)
{
    m_browser->setIconImage(icon, 16);
    m_browser->setText(HtmlUtil::escape(text));
    updateVisibility();
}

void RoomDetailsTechnologyInfo::setOs(const QImage& icon, const QString& text)
{
    m_os->setIconImage(icon, 16);
    m_os->setText(HtmlUtil::escape(text));
    updateVisibility();
}

void RoomDetailsTechnologyInfo::setUserAgent(const QString& userAgent)
{
    m_userAgent->setText(HtmlUtil::escape(userAgent));
    updateVisibility();
}

} // namespace side_bar_impl
