#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

class ModelEvent;
class QStackedLayout;
class QString;
class ViewContext;
struct MessageListPlace;

namespace central_splitter_impl {

class RoomSplitter;

// The current room's page on top. A room's page is made when the room is
// first shown, not when it comes into the model: an account with hundreds of
// rooms builds the views of those the operator looks at. The pages of the
// rooms shown most recently are kept; older ones are let go, and their
// rooms come back as they were left (the list's place here, the draft and
// the edit in the view context).
class RoomSplitterStackedWidget : public QWidget
{
public:
    // Rooms whose pages are kept, the shown one among them.
    static constexpr int keptPages = 10;

    RoomSplitterStackedWidget(ViewContext* context, QWidget* parent);
    ~RoomSplitterStackedWidget() override;

    // Null while there is none.
    RoomSplitter* currentRoomSplitter() const;
    // The pages there are, in the order they were made.
    QList<RoomSplitter*> roomSplitters() const;

    void insertTextIntoCurrentInputPane(const QString& text);
    void focusInputPane();

private:
    void onCurrentRoomChanged(qint64 currentRoomId);
    void onModelEvent(const ModelEvent& event);
    RoomSplitter* findRoomSplitter(qint64 roomId) const;
    // Made when the room is in the model; null when it is not.
    RoomSplitter* findOrMakeRoomSplitter(qint64 roomId);
    void showPage(RoomSplitter* splitter);
    // Keeps where its list was.
    void letGo(RoomSplitter* splitter);
    void removePage(RoomSplitter* splitter);
    // The current page when it belongs to the context's current room, with
    // the log line of what is wrong otherwise.
    RoomSplitter* checkedCurrentRoomSplitter() const;

    ViewContext* m_context;
    QStackedLayout* m_layout;
    // The rooms of the pages, the most recently shown last.
    QList<qint64> m_shownRoomIds;
    // Rooms whose pages were let go away from their lists' bottom.
    QHash<qint64, MessageListPlace> m_placesOfLetGoRooms;
};

} // namespace central_splitter_impl
