#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Model;
class QAction;
class QDate;
class QTextBrowser;
class Room;
class ViewContext;

namespace room_details_dialog {

// What the room details page offers on its page: copy, save and select.
// Belongs to the page's browser.
class Actions : public QObject
{
    Q_OBJECT

public:
    // The page's room, asked for when a save starts.
    using RoomOfPage = std::function<const Room*()>;

    Actions(ViewContext* viewContext, QTextBrowser* browser, RoomOfPage roomOfPage);

    QAction* copyRoomDetailsAction() const { return m_copyRoomDetails; }
    QAction* saveRoomDetailsAction() const { return m_saveRoomDetails; }
    QAction* selectAllAction() const { return m_selectAll; }
    QAction* copySelectedTextAction() const { return m_copySelectedText; }

    // "Room details of <date>. Visitor - <room>. Operators - <full name> (<nick>), ...",
    // without an extension; only the date without a room.
    static QString defaultFileName(const Model* model, const Room* room, const QDate& today);
    // One plain name inside a folder, as the file dialog reads it, since room
    // and operator names come from the server: separators, quotes, wildcards
    // and control characters become "_", leading dots and tildes go, and the
    // name ends before 200 bytes of UTF-8.
    static QString safeFileName(const QString& name);
    // The home folder and the safe default name.
    static QString proposedPath(const Model* model, const Room* room, const QDate& today);
    // UTF-8 without a byte-order mark, each line ended by CR LF. Written aside
    // and moved over the target, so false leaves an existing file as it was.
    static bool saveText(const QString& path, const QString& text);

public slots:
    void onActionTriggered();

private:
    void saveRoomDetails();

    ViewContext* m_viewContext;
    QTextBrowser* m_browser;
    RoomOfPage m_roomOfPage;
    QAction* m_copyRoomDetails;
    QAction* m_saveRoomDetails;
    QAction* m_selectAll;
    QAction* m_copySelectedText;
};

} // namespace room_details_dialog
