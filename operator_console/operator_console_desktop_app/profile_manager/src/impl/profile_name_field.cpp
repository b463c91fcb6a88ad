/*
 * Sets up the text field for a profile name: its title, its validator and, in Create mode only, an
 * info text fetched from the needs object.
 */
#include "impl/profile_name_field.h"

#include "impl/profile_manager_texts.h"
#include "profile_manager_needs.h"
#include "profile_name_input_validator.h"

namespace profile_manager_impl {

ProfileNameField::ProfileNameField(int mode, ProfileManagerNeeds* needs, QWidget* parent)
    : MTextField(parent)
{
    setTitle(ProfileManagerTexts::profileNameTitle());
    setValidator(new ProfileNameInputValidator(this));
    if (mode == Create)
        setInfoText(needs->newProfileHintText());
}

} // namespace profile_manager_impl
