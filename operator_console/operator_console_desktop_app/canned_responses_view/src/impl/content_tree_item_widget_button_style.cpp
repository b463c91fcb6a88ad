/*
 * Gives the content rows' buttons the look of links by overriding parts of the light button style.
 * Font and text colour are worked out from the button's state on each call, so the one shared
 * instance keeps nothing per button.
 */
#include "impl/content_tree_item_widget_button_style.h"

#include "mbutton/m_button.h"
#include "palette/m_palette.h"

namespace canned_responses_view_impl {

ContentTreeItemWidgetButtonStyle* ContentTreeItemWidgetButtonStyle::instance()
{
    // Created on the first call and kept until the program ends; callers must not delete it.
    static ContentTreeItemWidgetButtonStyle style;
    return &style;
}

QFont ContentTreeItemWidgetButtonStyle::font(const MButton* button) const
{
    QFont font = MButtonStyleLight::font(button);
    // A disabled button gets no underline, even under the mouse.
    font.setUnderline(button->isEnabled() && (button->underMouse() || button->hasFocus()));
    return font;
}

QColor ContentTreeItemWidgetButtonStyle::textColor(const MButton* button) const
{
    const MPalette* palette = MPalette::forObject(button);
    return palette->stateColor(palette->link(), button->isEnabled(), button->underMouse(),
                               button->isDown());
}

QColor ContentTreeItemWidgetButtonStyle::backgroundColor(const MButton*) const
{
    return Qt::transparent;
}

QMargins ContentTreeItemWidgetButtonStyle::contentsMargins() const
{
    return QMargins();
}

double ContentTreeItemWidgetButtonStyle::borderRadius() const
{
    return 0;
}

} // namespace canned_responses_view_impl
