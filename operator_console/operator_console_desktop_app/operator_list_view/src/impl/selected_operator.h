#pragma once

#include <QtGlobal>

class Model;
class Operator;
class QAbstractItemView;
class Room;
class ViewContext;

namespace operator_list_view_impl {

// The operator of the first selected row of a view over an OperatorTableModel;
// null when no row is selected. Valid until the model's next rebuild.
const Operator* selectedOperator(const QAbstractItemView* view);

// Its number, or -1 when none is selected.
qint64 selectedOperatorNumber(const QAbstractItemView* view);

// The room the invite entries are made for: the current room, -1 for none.
qint64 inviteRoomId(const ViewContext* viewContext);

// The room whose only two talkers are the operator and oneself, or null.
Room* privateRoomWith(const Model* model, const Operator& anOperator);

} // namespace operator_list_view_impl
