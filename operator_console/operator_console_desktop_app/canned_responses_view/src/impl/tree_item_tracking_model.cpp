#include "impl/tree_item_tracking_model.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QEvent>

namespace canned_responses_view_impl {

namespace {

// One cursor for the whole screen: every tree compares with the last place
// any of them saw it.
QPoint& lastCursorPosition()
{
    static QPoint position;
    return position;
}

} // namespace

TreeItemTrackingModel::TreeItemTrackingModel(QAbstractItemView* view)
    : QObject(view)
    , m_view(view)
{
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

QModelIndex TreeItemTrackingModel::hoveredIndex() const
{
    return m_view->indexAt(m_view->viewport()->mapFromGlobal(QCursor::pos()));
}

bool TreeItemTrackingModel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave)
        return QObject::eventFilter(watched, event);
    // The viewport still gets a leave event while the view is being taken
    // down, when it is no item view any more.
    if (!qobject_cast<QAbstractItemView*>(parent()))
        return QObject::eventFilter(watched, event);
    if (watched == m_view->viewport()) {
        QWidget* viewport = m_view->viewport();
        const QPoint previous = viewport->mapFromGlobal(lastCursorPosition());
        QPoint current;
        if (event->type() == QEvent::MouseMove) {
            lastCursorPosition() = QCursor::pos();
            current = viewport->mapFromGlobal(lastCursorPosition());
        } else {
            lastCursorPosition() = QPoint();
        }
        emit mousePositionChanged(previous, current);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace canned_responses_view_impl
