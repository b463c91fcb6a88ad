/*
 * Loads and saves the chat room tab settings through one key table, visitKeys(), run with a
 * KeyWriter or a KeyReader. The constructor applies it to an empty tree to set the defaults.
 */
#include "room_tab_pane_config.h"

#include "impl/section_keys.h"

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, RoomTabPaneConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    // This key and the next are stored independently: neither is derived from the other, and both
    // start as false.
    visit("m_acceptVisitorCallsAutomatically", config.m_acceptVisitorCallsAutomatically, false);
    visit("m_acceptVisitorCallsAutomaticallyEnabled",
          config.m_acceptVisitorCallsAutomaticallyEnabled, false);
    visit("m_askBeforeClosingRoom", config.m_askBeforeClosingRoom, true);
    visit("m_showChatRoomsWithNewIncomingMessagesAtTheTop",
          config.m_showChatRoomsWithNewIncomingMessagesAtTheTop, false);
    visit("m_showHasNewMessageIcon", config.m_showHasNewMessageIcon, true);
    visit("m_showPartyTypingIcon", config.m_showPartyTypingIcon, true);
}

} // namespace

const QString& RoomTabPaneConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("RoomTabPaneConfig");
    return name;
}

RoomTabPaneConfig::RoomTabPaneConfig()
    : ProfileConfigSection(QStringLiteral("roomTabPane"))
{
    // Resolves to this class's load(), even though it is virtual, because the constructor of this
    // class is running.
    load(ConfigSectionData());
}

ConfigSectionData RoomTabPaneConfig::save() const
{
    ConfigSectionData data;
    // Here the object is const, so Config is deduced as const; the constraint strips that const
    // before comparing types, otherwise this call would find no match.
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void RoomTabPaneConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
}
