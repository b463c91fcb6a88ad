/*
 * Gives the button style a corner radius of zero and hands out one function-local static object,
 * built on the first call.
 */
#include "impl/access_restrictions_button_style.h"

namespace access_restrictions_view_impl {

AccessRestrictionsButtonStyle* AccessRestrictionsButtonStyle::instance()
{
    static AccessRestrictionsButtonStyle style;
    return &style;
}

double AccessRestrictionsButtonStyle::borderRadius() const
{
    return 0;
}

} // namespace access_restrictions_view_impl
