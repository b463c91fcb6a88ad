#pragma once

#include <QAction>

class Profile;

namespace core_actions_impl {

// Shows and sets the profile's dark mode; setting it leaves the system mode.
class ToggleDarkModeAction : public QAction
{
public:
    ToggleDarkModeAction(Profile* profile, QObject* parent);

private:
    void updateChecked();
    void onTriggered(bool checked);

    Profile* m_profile;
};

} // namespace core_actions_impl
