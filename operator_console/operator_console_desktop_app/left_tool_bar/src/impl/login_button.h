#pragma once

#include "mbutton/m_button.h"

class ViewContext;

namespace left_tool_bar_impl {

class LeftToolBarLoginButtonStyle;

// Shows the operator's presence; a click or a right click opens the presence
// and login commands.
class LoginButton : public MButton
{
    Q_OBJECT

public:
    LoginButton(ViewContext* viewContext, QWidget* parent);

    LeftToolBarLoginButtonStyle* loginButtonStyle() const { return m_style; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void popupMenu();

    ViewContext* m_viewContext;
    LeftToolBarLoginButtonStyle* m_style;
};

} // namespace left_tool_bar_impl
