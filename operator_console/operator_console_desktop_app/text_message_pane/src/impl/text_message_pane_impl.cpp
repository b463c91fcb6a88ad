/*
 * Assembles the message pane of one room and ties it to the profile. The list fills a vertical
 * layout with the waiting line below it, while direction and font are set on the pane itself for
 * its children to inherit. A profile update reapplies them only if a section used here has
 * changed. place() and restorePlace() are a pair: the first describes the scroll position by a
 * message id and an offset, the second hands both to the list's bottom watcher.
 */
#include "impl/text_message_pane_impl.h"

#include "impl/scroll_area_stick_to_bottom_watcher.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "impl/typing_indicator_widget.h"
#include "impl/waiting_for_server_line.h"

#include "profile.h"
#include "profile_updated_event.h"
#include "regional_config.h"
#include "text_message_pane_config.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace text_message_pane_impl {

TextMessagePaneImpl::TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : TextMessagePane(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // Comes before the children are made, so they are built under a pane that already has its
    // direction and font.
    applyConfig();
    m_scrollArea = new TextMessageWidgetsScrollArea(roomId, viewContext, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scrollArea);
    layout->addWidget(new WaitingForServerLine(roomId, viewContext, this));
    // Made after the list, so it lies above it.
    m_typingIndicatorWidget = new TypingIndicatorWidget(roomId, viewContext, this);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &TextMessagePaneImpl::onProfileUpdated);
}

MessageListPlace TextMessagePaneImpl::place() const
{
    if (m_scrollArea->stickToBottomWatcher()->isAtBottom())
        return {};
    const int viewTop = m_scrollArea->verticalScrollBar()->value();
    // The rows lie top to bottom: the first one reaching below the view's top.
    const TextMessageWidgets* list = m_scrollArea->textMessageWidgets();
    const QList<TextMessageWidget*> rows = list->textMessageWidgets();
    // A binary search, valid only because row bottoms grow down the list. With the view's top at
    // 100 and bottoms at 59, 119 and 179, the second row is chosen.
    const auto row = std::partition_point(rows.cbegin(), rows.cend(),
                                          [list, viewTop](const TextMessageWidget* w) {
                                              return list->rowRect(w).bottom() < viewTop;
                                          });
    if (row == rows.cend())
        return {};
    // The offset is negative when the row is partly scrolled off: a top at 60 with the view's top
    // at 100 gives -40.
    return {false, (*row)->data().m_textMessageId, list->rowRect(*row).top() - viewTop};
}

void TextMessagePaneImpl::restorePlace(const MessageListPlace& place)
{
    if (place.atBottom)
        return;
    // A message gone meanwhile leaves the list at its bottom, as a list made new.
    if (TextMessageWidget* row =
            m_scrollArea->textMessageWidgets()->findTextMessageWidget(place.topMessageId))
        m_scrollArea->stickToBottomWatcher()->holdRow(row, place.topMessageOffset);
}

int TextMessagePaneImpl::fontPixelSize(int scaled14, int zoomPercent)
{
    // Multiplying first keeps the precision of whole-number division: 14 at 125 percent gives 1750
    // / 100 = 17, while dividing the zoom first would give 14.
    return scaled14 * zoomPercent / 100;
}

void TextMessagePaneImpl::applyConfig()
{
    const Profile* profile = m_viewContext->profile();
    if (RegionalConfig::getFrom(profile).m_bUseRTL)
        setLayoutDirection(Qt::RightToLeft);
    else
        unsetLayoutDirection();
    const TextMessagePaneConfig& config = TextMessagePaneConfig::getFrom(profile);
    // A copy of the current font, so that attributes other than family and pixel size are kept.
    QFont paneFont = font();
    paneFont.setFamily(config.m_fontFamily);
    paneFont.setPixelSize(fontPixelSize(DpiInfo(this).scaled(14), config.m_zoomPercent));
    setFont(paneFont);
}

void TextMessagePaneImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const ConfigSections& before = event.oldConfigSections();
    const ConfigSections& after = event.newConfigSections();
    // Other profile changes stop here, since a new font makes the nickname lines measure their
    // text again.
    if (RegionalConfig::getFrom(before) == RegionalConfig::getFrom(after) &&
        TextMessagePaneConfig::getFrom(before) == TextMessagePaneConfig::getFrom(after))
        return;
    applyConfig();
}

} // namespace text_message_pane_impl
