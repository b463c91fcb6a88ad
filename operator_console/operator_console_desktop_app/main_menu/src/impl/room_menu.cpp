#include "impl/room_menu.h"

#include "main_menu_texts.h"

#include "room_actions.h"
#include "view_context.h"

namespace main_menu_impl {

RoomMenu::RoomMenu(ViewContext* viewContext, QWidget* parent)
    : QMenu(MainMenuTexts::room(), parent)
    , m_viewContext(viewContext)
{
    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomMenu::updateActions);
    updateActions();
}

void RoomMenu::updateActions()
{
    // clear() deletes only what the menu owns: its separators, not the shared actions.
    clear();
    if (!m_viewContext)
        return;
    if (RoomActions* actions = m_viewContext->roomActions(m_viewContext->currentRoomId()))
        actions->addActionsTo(this);
}

} // namespace main_menu_impl
