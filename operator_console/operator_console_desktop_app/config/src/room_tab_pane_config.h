#pragma once

#include "config_section.h"

// Per profile: the list of chat rooms.
class RoomTabPaneConfig : public ProfileConfigSection<RoomTabPaneConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    RoomTabPaneConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const RoomTabPaneConfig&) const = default;

    // Acts only while the operator holds the permission for it.
    bool m_acceptVisitorCallsAutomatically;
    // A copy of that permission, kept by the permissions watcher.
    bool m_acceptVisitorCallsAutomaticallyEnabled;
    bool m_askBeforeClosingRoom;
    bool m_showChatRoomsWithNewIncomingMessagesAtTheTop;
    bool m_showHasNewMessageIcon;
    bool m_showPartyTypingIcon;
};
