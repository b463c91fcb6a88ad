#pragma once

#include "impl/left_tool_bar_button_style.h"

class MButton;
class ViewContext;

namespace left_tool_bar_impl {

// Shows the operator's presence on the login button: an icon and colour per
// status, and two icons taking turns every 400 ms while connecting.
class LeftToolBarLoginButtonStyle : public LeftToolBarButtonStyle
{
public:
    LeftToolBarLoginButtonStyle(ViewContext* viewContext, MButton* loginButton);

    QColor iconColor(const MButton* button) const override;

    // 0 while no animation runs.
    int timerId() const { return m_timerId; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void updateIcon();
    void showNextConnectingIcon();

    ViewContext* m_viewContext;
    MButton* m_loginButton;
    int m_timerId = 0;
};

} // namespace left_tool_bar_impl
