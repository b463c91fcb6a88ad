#pragma once

#include <QObject>

class ModelEvent;
class QScrollArea;
class ViewContext;

namespace text_message_pane_impl {

// Keeps the list at its bottom while the operator reads the newest messages:
// when the list grows and the view was exactly at the bottom (and the slider
// is not held), and after the operator's own new message in this pane's room.
class ScrollAreaStickToBottomWatcher : public QObject
{
public:
    ScrollAreaStickToBottomWatcher(qint64 roomId, ViewContext* viewContext,
                                   QScrollArea* scrollArea);

private:
    void onValueChanged(int value);
    void onRangeChanged();
    void onModelEvent(const ModelEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QScrollArea* m_scrollArea;
    int m_lastValue = 0;
    int m_lastMaximum = 0;
};

} // namespace text_message_pane_impl
