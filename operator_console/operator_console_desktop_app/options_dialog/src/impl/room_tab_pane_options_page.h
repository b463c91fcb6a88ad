#pragma once

#include "options_widget/options_page.h"

class InfoButton;
class MCheckBox;
class ProfileUpdatedEvent;

namespace options_dialog_impl {

// The "Chat Rooms" page: incoming visitor calls, closing rooms and the room
// tabs' icons of the profile. Accepting calls automatically is offered only
// while the stored permission key allows it; the page follows that key live
// and never writes it.
class RoomTabPaneOptionsPage : public OptionsPage
{
public:
    explicit RoomTabPaneOptionsPage(OptionsWidget* optionsWidget);
    ~RoomTabPaneOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    MCheckBox* acceptVisitorCallsAutomaticallyCheckBox() const
    {
        return m_acceptCallsAutomatically;
    }
    MCheckBox* askBeforeClosingRoomCheckBox() const { return m_askBeforeClosingRoom; }
    MCheckBox* showRoomsWithNewMessagesAtTopCheckBox() const { return m_showNewMessagesAtTop; }
    MCheckBox* showHasNewMessageIconCheckBox() const { return m_showHasNewMessageIcon; }
    MCheckBox* showPartyTypingIconCheckBox() const { return m_showPartyTypingIcon; }
    InfoButton* permissionInfoButton() const { return m_permissionInfo; }

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    MCheckBox* m_acceptCallsAutomatically;
    MCheckBox* m_askBeforeClosingRoom;
    MCheckBox* m_showNewMessagesAtTop;
    MCheckBox* m_showHasNewMessageIcon;
    MCheckBox* m_showPartyTypingIcon;
    InfoButton* m_permissionInfo;
};

} // namespace options_dialog_impl
