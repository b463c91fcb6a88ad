#pragma once

#include <QObject>
#include <QPoint>

class QAbstractItemView;
class QModelIndex;

namespace canned_responses_view_impl {

// Reports where the mouse moved over an item view's viewport, so that the
// view repaints only the rows whose hover look changes.
class TreeItemTrackingModel : public QObject
{
    Q_OBJECT

public:
    explicit TreeItemTrackingModel(QAbstractItemView* view);

    // The row under the cursor now.
    QModelIndex hoveredIndex() const;

signals:
    // Viewport positions; current is (0, 0) when the mouse left.
    void mousePositionChanged(QPoint prev, QPoint current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
};

} // namespace canned_responses_view_impl
