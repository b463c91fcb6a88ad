#pragma once

#include "options_widget/options_page.h"

class MCheckBox;
class ProfileUpdatedEvent;

namespace options_dialog_impl {

// The "View" page: menu bar, status bar, side bar and split mode of the
// profile's main window, the keys its own toggle actions change too; the
// switches follow those changes while the page is open.
class ViewOptionsPage : public OptionsPage
{
public:
    explicit ViewOptionsPage(OptionsWidget* optionsWidget);
    ~ViewOptionsPage() override;

    void load() override;
    void save() override;

    MCheckBox* menuBarCheckBox() const { return m_menuBar; }
    MCheckBox* statusBarCheckBox() const { return m_statusBar; }
    MCheckBox* sideBarCheckBox() const { return m_sideBar; }
    MCheckBox* splitModeCheckBox() const { return m_splitMode; }

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    MCheckBox* m_menuBar;
    MCheckBox* m_statusBar;
    MCheckBox* m_sideBar;
    MCheckBox* m_splitMode;
};

} // namespace options_dialog_impl
