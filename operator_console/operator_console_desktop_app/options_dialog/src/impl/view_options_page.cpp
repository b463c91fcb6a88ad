#include "impl/view_options_page.h"

#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "mcheck_box/m_check_box.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_config.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace options_dialog_impl {

ViewOptionsPage::ViewOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_menuBar(new MCheckBox(OptionsDialogTexts::showMenuBar(), this))
    , m_statusBar(new MCheckBox(OptionsDialogTexts::showStatusBar(), this))
    , m_sideBar(new MCheckBox(OptionsDialogTexts::showSideBar(), this))
    , m_splitMode(new MCheckBox(OptionsDialogTexts::splitMode(), this))
{
    setIcon(OptionsDialogIcons::instance().view);
    setTitle(OptionsDialogTexts::view());
    setConfigSectionClassName(ViewConfig::staticConfigSectionClassName());

    watchControls({m_menuBar, m_statusBar, m_sideBar, m_splitMode});

    // The style's own margins and spacing.
    auto* layout = new QVBoxLayout(this);
    for (MCheckBox* box : {m_menuBar, m_statusBar, m_sideBar, m_splitMode})
        layout->addWidget(box);
    layout->addStretch();

    // Such a menu bar cannot be hidden, so there is nothing to choose.
    if (ViewConfig::isMenuBarAlwaysVisible())
        m_menuBar->hide();

    if (Profile* editedProfile = profile())
        connect(editedProfile, &Profile::profileUpdated, this,
                [this](const ProfileUpdatedEvent& event) { onProfileUpdated(event); });
}

ViewOptionsPage::~ViewOptionsPage() = default;

void ViewOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    const ViewConfig& config = ViewConfig::getFrom(editedProfile);
    m_menuBar->setChecked(config.m_isMenuBarVisible);
    m_statusBar->setChecked(config.m_isStatusBarVisible);
    m_sideBar->setChecked(config.m_isSideBarVisible);
    m_splitMode->setChecked(config.m_isSplitModeEnabled);
}

void ViewOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    ViewConfig config = ViewConfig::getFrom(editedProfile);
    config.m_isMenuBarVisible = m_menuBar->isChecked();
    config.m_isStatusBarVisible = m_statusBar->isChecked();
    config.m_isSideBarVisible = m_sideBar->isChecked();
    config.m_isSplitModeEnabled = m_splitMode->isChecked();
    config.saveTo(editedProfile);
}

void ViewOptionsPage::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // The window's own toggle actions write these keys while the page may be
    // open (docked beside it): a switch follows its key when it changed there,
    // so saving the page never puts the old value back. It is no edit of the
    // page, and waiting edits of the other switches stay.
    const ViewConfig& before = ViewConfig::getFrom(event.oldConfigSections());
    const ViewConfig& after = ViewConfig::getFrom(event.newConfigSections());
    const auto follow = [](MCheckBox* box, bool was, bool is) {
        if (was == is)
            return;
        const QSignalBlocker blocker(box);
        box->setChecked(is);
    };
    follow(m_menuBar, before.m_isMenuBarVisible, after.m_isMenuBarVisible);
    follow(m_statusBar, before.m_isStatusBarVisible, after.m_isStatusBarVisible);
    follow(m_sideBar, before.m_isSideBarVisible, after.m_isSideBarVisible);
    follow(m_splitMode, before.m_isSplitModeEnabled, after.m_isSplitModeEnabled);
}

} // namespace options_dialog_impl
