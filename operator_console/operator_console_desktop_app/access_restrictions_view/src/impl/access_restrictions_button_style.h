#pragma once

#include "mbutton/m_button_style_base.h"

namespace access_restrictions_view_impl {

// The kit's default button with square corners, for the unblock button that
// ends each row.
class AccessRestrictionsButtonStyle : public MButtonStyleBase
{
public:
    // Shared by every row, never owned by a button.
    static AccessRestrictionsButtonStyle* instance();

    double borderRadius() const override;
};

} // namespace access_restrictions_view_impl
