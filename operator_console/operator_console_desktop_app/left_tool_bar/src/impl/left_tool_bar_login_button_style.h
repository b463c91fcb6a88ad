#pragma once

#include "impl/left_tool_bar_button_style.h"

class MButton;
class ViewContext;

namespace left_tool_bar_impl {

// Shows the operator's presence on the login button: an icon and colour per
// status, and while connecting two icons taking turns with the shared blink
// clock.
class LeftToolBarLoginButtonStyle : public LeftToolBarButtonStyle
{
public:
    LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* loginButton);

    QColor iconColor(const MButton* button) const override;

    bool isBlinking() const { return bool(m_blinkConnection); }

private:
    void updateIcon();
    void showConnectingIcon();

    ViewContext* m_viewContext;
    MButton* m_loginButton;
    QMetaObject::Connection m_blinkConnection;
};

} // namespace left_tool_bar_impl
