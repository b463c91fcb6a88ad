#pragma once

#include "mtext_field/m_text_field.h"

class ProfileManagerNeeds;

namespace profile_manager_impl {

// The profile name's text field with its check. Creating a profile shows the
// program's hint on profiles beside it; renaming shows the check's own hint.
class ProfileNameField : public MTextField
{
    Q_OBJECT

public:
    enum Mode
    {
        Create = 0,
        Rename = 1,
    };

    ProfileNameField(int mode, ProfileManagerNeeds* needs, QWidget* parent);
};

} // namespace profile_manager_impl
