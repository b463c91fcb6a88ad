#pragma once

#include "mbutton/m_button.h"

class Profile;

namespace left_tool_bar_impl {

// Switches the profile between light and dark, leaving the system's theme.
class DarkModeButton : public MButton
{
    Q_OBJECT

public:
    DarkModeButton(Profile* profile, QWidget* parent);

private:
    void updateLook();
    void toggle();

    Profile* m_profile;
};

} // namespace left_tool_bar_impl
