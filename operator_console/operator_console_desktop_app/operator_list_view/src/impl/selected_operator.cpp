/*
 * Answers which operator a table view has selected and which rooms matter to that operator.
 * selectedOperator() does the reading, and selectedOperatorNumber() turns its null into -1, as
 * inviteRoomId() does for a missing room.
 */
#include "impl/selected_operator.h"

#include "impl/operator_table_model.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "view_context.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace operator_list_view_impl {

const Operator* selectedOperator(const QAbstractItemView* view)
{
    const QItemSelectionModel* selection = view->selectionModel();
    const auto* model = qobject_cast<const OperatorTableModel*>(view->model());
    // qobject_cast also gives null for a null model, so one check covers both.
    if (!selection || !model)
        return nullptr;
    // selectedRows() counts a row only when all its columns are selected, so one marked cell alone
    // yields no operator.
    const QModelIndexList rows = selection->selectedRows(0);
    if (rows.isEmpty())
        return nullptr;
    return model->operatorAt(rows.first().row());
}

qint64 selectedOperatorNumber(const QAbstractItemView* view)
{
    const Operator* anOperator = selectedOperator(view);
    return anOperator ? anOperator->operatorNumber() : -1;
}

qint64 inviteRoomId(const ViewContext* viewContext)
{
    const Room* room = viewContext->currentRoom();
    return room ? room->roomId() : -1;
}

Room* privateRoomWith(const Model* model, const Operator& anOperator)
{
    // With both ids one's own, the pool's lookup would take any room of two
    // that one talks in for a private room with oneself.
    if (anOperator.sessionId() == model->myOperatorSessionId())
        return nullptr;
    return model->roomPool()->findRoomByTalkers(anOperator.sessionId(),
                                                model->myOperatorSessionId());
}

} // namespace operator_list_view_impl
