#pragma once

#include <QList>
#include <QWidget>

class ModelEvent;
class QStackedLayout;
class QString;
class ViewContext;

namespace central_splitter_impl {

class RoomSplitter;

// One page per room, the current room's on top.
class RoomSplitterStackedWidget : public QWidget
{
public:
    RoomSplitterStackedWidget(ViewContext* context, QWidget* parent);

    // Null while there is none.
    RoomSplitter* currentRoomSplitter() const;
    // In the order they were made.
    QList<RoomSplitter*> roomSplitters() const;

    void insertTextIntoCurrentInputPane(const QString& text);
    void focusInputPane();

private:
    void onCurrentRoomChanged(qint64 currentRoomId);
    void onModelEvent(const ModelEvent& event);
    RoomSplitter* findRoomSplitter(qint64 roomId) const;
    // The current page when it belongs to the context's current room, with
    // the log line of what is wrong otherwise.
    RoomSplitter* checkedCurrentRoomSplitter() const;

    ViewContext* m_context;
    QStackedLayout* m_layout;
};

} // namespace central_splitter_impl
