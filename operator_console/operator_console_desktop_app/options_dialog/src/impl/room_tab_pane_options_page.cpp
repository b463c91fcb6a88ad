/*
 * Edits the chat room options of a profile, one of which, accepting visitor calls automatically,
 * is locked unless a permission in the same section allows it. load() and save() copy five check
 * boxes from and to the section, and do nothing without a profile. adjustControls() reads the
 * permission and either enables the check box or shows an information button beside it. The
 * constructor subscribes to the profile's updates, so a changed permission reaches the controls
 * while the page exists.
 */
#include "impl/room_tab_pane_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "graphics/dpi_info.h"
#include "info_button/info_button.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "room_tab_pane_config.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace options_dialog_impl {

namespace {

// The permission as stored now; the main window keeps the key in step with
// the operator's account.
bool isAcceptingCallsAutomaticallyAllowed(const Profile* profile)
{
    // No profile counts as not allowed, and the pointer is tested before getFrom() uses it.
    return profile && RoomTabPaneConfig::getFrom(profile).m_acceptVisitorCallsAutomaticallyEnabled;
}

} // namespace

RoomTabPaneOptionsPage::RoomTabPaneOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_acceptCallsAutomatically(
          new MCheckBox(OptionsDialogTexts::acceptVisitorCallsAutomatically(), this))
    , m_askBeforeClosingRoom(new MCheckBox(OptionsDialogTexts::askBeforeClosingRoom(), this))
    , m_showNewMessagesAtTop(
          new MCheckBox(OptionsDialogTexts::showRoomsWithNewMessagesAtTop(), this))
    , m_showHasNewMessageIcon(new MCheckBox(OptionsDialogTexts::showHasNewMessageIcon(), this))
    , m_showPartyTypingIcon(new MCheckBox(OptionsDialogTexts::showPartyIsTypingIcon(), this))
    , m_permissionInfo(new InfoButton(OptionsDialogTexts::optionDisabledByAccountAdmin(), this))
{
    setIcon(OptionsDialogIcons::instance().rooms);
    setTitle(OptionsDialogTexts::chatRooms());
    setConfigSectionClassName(RoomTabPaneConfig::staticConfigSectionClassName());

    // With a fixed size policy the button keeps its own size when the row gets wider or higher.
    m_permissionInfo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_permissionInfo->hide();
    // Can run before the layouts exist, since it touches only the check box and the button, both
    // created in the initializer list.
    adjustControls();

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    MGroupBox* general = OptionGroup::create(OptionsDialogTexts::general(), this);
    auto* generalLayout = new QVBoxLayout;
    OptionGroup::setLayout(general, generalLayout, dpi);
    // A row of its own puts the button beside the check box, while the other options stand below
    // it in the vertical layout.
    auto* acceptRow = new QHBoxLayout;
    acceptRow->setContentsMargins(0, 0, 0, 0);
    acceptRow->addWidget(m_acceptCallsAutomatically);
    acceptRow->addWidget(m_permissionInfo);
    // Takes the rest of the width, so the check box and the button stay together at the start of
    // the row.
    acceptRow->addStretch();
    generalLayout->addLayout(acceptRow);
    generalLayout->addWidget(m_askBeforeClosingRoom);
    generalLayout->addWidget(m_showNewMessagesAtTop);
    layout->addWidget(general);

    layout->addWidget(OptionGroup::createHolding(OptionsDialogTexts::roomTabNotifications(),
                                                 {m_showHasNewMessageIcon, m_showPartyTypingIcon},
                                                 this));
    layout->addStretch();

    // The information button holds no option, so it is not among the watched controls.
    watchControls({m_acceptCallsAutomatically, m_askBeforeClosingRoom, m_showNewMessagesAtTop,
                   m_showHasNewMessageIcon, m_showPartyTypingIcon});
    // Subscribes once, to the profile the page has at construction. Passing the page as the
    // context object ends the connection when the page is destroyed, so the lambda cannot run with
    // a dangling this.
    if (Profile* editedProfile = profile())
        connect(editedProfile, &Profile::profileUpdated, this,
                [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
}

RoomTabPaneOptionsPage::~RoomTabPaneOptionsPage() = default;

// Leaves the check mark alone: a box that is not allowed is disabled but still shows the
// operator's stored choice.
void RoomTabPaneOptionsPage::adjustControls()
{
    // From the stored key, never from the page: the page does not edit it.
    const bool allowed = isAcceptingCallsAutomaticallyAllowed(profile());
    m_acceptCallsAutomatically->setEnabled(allowed);
    // The button and the enabled check box exclude each other: with the permission false the box
    // is disabled and the button explains why.
    m_permissionInfo->setVisible(!allowed);
    // Fixed while disabled, so the information button sits right after the text.
    m_acceptCallsAutomatically->setSizePolicy(allowed ? QSizePolicy::Preferred : QSizePolicy::Fixed,
                                              QSizePolicy::Preferred);
}

// Sets the check marks only. The enabled state comes from adjustControls(), which this method does
// not call.
void RoomTabPaneOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    const RoomTabPaneConfig& config = RoomTabPaneConfig::getFrom(editedProfile);
    m_acceptCallsAutomatically->setChecked(config.m_acceptVisitorCallsAutomatically);
    m_askBeforeClosingRoom->setChecked(config.m_askBeforeClosingRoom);
    m_showNewMessagesAtTop->setChecked(config.m_showChatRoomsWithNewIncomingMessagesAtTheTop);
    m_showHasNewMessageIcon->setChecked(config.m_showHasNewMessageIcon);
    m_showPartyTypingIcon->setChecked(config.m_showPartyTypingIcon);
}

void RoomTabPaneOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // A copy of the stored section keeps the permission key as it is.
    RoomTabPaneConfig config = RoomTabPaneConfig::getFrom(editedProfile);
    // Written while the box is disabled too. The user cannot click it then, so the choice it holds
    // is kept for when the permission returns.
    config.m_acceptVisitorCallsAutomatically = m_acceptCallsAutomatically->isChecked();
    config.m_askBeforeClosingRoom = m_askBeforeClosingRoom->isChecked();
    config.m_showChatRoomsWithNewIncomingMessagesAtTheTop = m_showNewMessagesAtTop->isChecked();
    config.m_showHasNewMessageIcon = m_showHasNewMessageIcon->isChecked();
    config.m_showPartyTypingIcon = m_showPartyTypingIcon->isChecked();
    // The permission in this copy is the stored one, so an update signalled for this save finds it
    // equal before and after, and onProfileUpdated() does nothing.
    config.saveTo(editedProfile);
}

// The event carries the sections from before and after the update. If the permission went from
// true to false, adjustControls() disables the box and shows the button; if only other keys
// changed, the controls stay as they are. The check marks are not reloaded in either case, so
// edits not yet saved survive.
void RoomTabPaneOptionsPage::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const bool wasAllowed = RoomTabPaneConfig::getFrom(event.oldConfigSections())
                                .m_acceptVisitorCallsAutomaticallyEnabled;
    const bool isAllowed = RoomTabPaneConfig::getFrom(event.newConfigSections())
                               .m_acceptVisitorCallsAutomaticallyEnabled;
    // The event only tells whether to act: adjustControls() reads the permission from the profile
    // again, so the profile must already hold the new sections when it signals.
    if (wasAllowed != isAllowed)
        adjustControls();
}

} // namespace options_dialog_impl
