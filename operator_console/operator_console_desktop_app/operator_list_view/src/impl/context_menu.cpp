/*
 * Fills a menu from the shared actions, plus an invite action made for this menu alone. The
 * entries depend on rowsMenu, the header's sort order and the column the table has recorded, so
 * the table must know that column before the menu is constructed.
 */
#include "impl/context_menu.h"

#include "impl/actions.h"
#include "impl/call_to_operator_action.h"
#include "impl/mail_to_operator_action.h"
#include "impl/operator_table_view.h"
#include "impl/selected_operator.h"

#include "room_actions.h"
#include "view_context.h"

#include <QHeaderView>

namespace operator_list_view_impl {

ContextMenu::ContextMenu(ViewContext* viewContext, Actions* actions, OperatorTableView* tableView,
                         bool rowsMenu)
    : ContextMenuBase(tableView)
{
    if (rowsMenu) {
        addAction(actions->callToOperatorAction());
        // An action of its own: it lives as long as the menu.
        if (RoomActions* roomActions = viewContext->roomActions(inviteRoomId(viewContext)))
            addAction(roomActions->createInviteOperatorToRoomAction(
                selectedOperatorNumber(tableView), this));
        addAction(actions->mailToOperatorAction());
    }
    addSeparator();
    // One sort entry is shown, the reverse of the header's present order: an ascending indicator
    // gives the descending action.
    const bool ascending =
        tableView->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
    QAction* sortAction =
        ascending ? actions->descendingOrderAction() : actions->ascendingOrderAction();
    addAction(sortAction);
    addAction(actions->resizeColumnToContentsAction());
    addAction(actions->hideColumnAction());
    // Opened beside every column there is no column to act on.
    const bool onColumn = tableView->contextMenuColumn() >= 0;
    // These shared actions outlive the menu, so their state is set both ways each time; otherwise
    // a menu opened beside the columns would leave them disabled for the next one.
    for (QAction* columnAction :
         {actions->ascendingOrderAction(), actions->descendingOrderAction(),
          actions->resizeColumnToContentsAction(), actions->hideColumnAction()})
        columnAction->setEnabled(onColumn);
    addSeparator();
    addAction(actions->optionsAction());
}

} // namespace operator_list_view_impl
