/*
 * Opens the same presence menu on a click and on a context menu request, and leaves the icon and
 * its colour to the style.
 */
#include "impl/login_button.h"

#include "impl/left_tool_bar_login_button_style.h"
#include "impl/login_button_context_menu.h"

#include <QContextMenuEvent>

namespace left_tool_bar_impl {

LoginButton::LoginButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
    , m_style(new LeftToolBarLoginButtonStyle(viewContext, this))
{
    setButtonStyle(m_style);
    connect(this, &MButton::clicked, this, &LoginButton::popupMenu);
}

void LoginButton::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted so that the request does not travel on to the parent.
    event->accept();
    popupMenu();
}

void LoginButton::popupMenu()
{
    (new LoginButtonContextMenu(m_viewContext, this))->popup();
}

} // namespace left_tool_bar_impl
