#pragma once

#include <QObject>

class QAction;
class QMenu;
class ViewContext;

// The actions of one chat room, from the first time a view asks the view
// context for them until the room is deleted. Every getter hands out the same
// action each time; the actions belong to the implementation.
class RoomActions : public QObject
{
public:
    using QObject::QObject;

    // The room actions module's set; defined there, called by the main window.
    static RoomActions* create(qint64 roomId, ViewContext* viewContext, QObject* parent);

    virtual qint64 roomId() const = 0;
    virtual QAction* copyNicknameAction() = 0;
    virtual QAction* copyLastMessageAction() = 0;
    virtual QAction* leaveRoomAction() = 0;
    virtual QAction* sendFileToRoomAction() = 0;
    virtual QAction* sendImageFromClipboardAction() = 0;
    virtual QAction* showOperatorsInvitationListAction() = 0;
    virtual QAction* snippingToolAction() = 0;
    virtual QAction* toggleRoomImagePreviewAction() = 0;
    virtual QAction* blockVisitorByIPAction() = 0;
    // The room's actions with separators between their groups.
    virtual void addActionsTo(QMenu* menu) = 0;
    // A new action, owned by `parent`, that invites the operator of that
    // number into the room.
    virtual QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) = 0;
};
