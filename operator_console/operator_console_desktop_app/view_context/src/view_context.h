#pragma once

#include "can_edit_text_message_result.h"
#include "current_text_message_edit.h"
#include "current_view_index.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class ChatServerEventHandler;
class Controller;
class CoreActions;
class GlobalActions;
class MainWindow;
class MainWindowActions;
class Model;
class ModelEvent;
class Network;
class NetworkNeeds;
class Profile;
class QImage;
class Room;
class RoomActions;
class ModelEventRouter;
class RoomToImagePreviewRelations;
class WaitingTexts;

// The hub of one open profile. It creates and owns the account's model,
// connection, controller and server event handler, holds what several views
// share (the current room, the current central view, the message being
// edited, the image-preview switches and each room's actions) and relays the
// requests one view makes of another. Every view gets the context and reaches
// everything else through it. GUI thread only.
class ViewContext : public QObject
{
    Q_OBJECT

public:
    // Must take `needs` over as its child, as Network::create does.
    using NetworkFactory = std::function<Network*(NetworkNeeds* needs, QObject* parent)>;

    ViewContext(Profile* profile, QObject* parent);
    // With another connection than the real one.
    ViewContext(Profile* profile, QObject* parent, const NetworkFactory& createNetwork);
    // Takes down what it holds in the reverse order of its making: the later
    // parts point at the earlier ones.
    ~ViewContext() override;

    // Set while the main window is built; none of them announces anything.
    void setMainWindow(MainWindow* mainWindow) { m_mainWindow = mainWindow; }
    void setGlobalActions(GlobalActions* globalActions);
    void setCoreActions(CoreActions* coreActions);
    void setMainWindowActions(MainWindowActions* mainWindowActions);

    Profile* profile() const { return m_profile; }
    Model* model() const { return m_model; }
    Network* network() const { return m_network; }
    Controller* controller() const { return m_controller; }
    ChatServerEventHandler* chatServerEventHandler() const { return m_chatServerEventHandler; }
    MainWindow* mainWindow() const { return m_mainWindow; }
    // Null until set, and again once their objects are gone: the window's
    // other children go before the context when the window closes.
    GlobalActions* globalActions() const;
    CoreActions* coreActions() const;
    MainWindowActions* mainWindowActions() const;
    RoomToImagePreviewRelations* roomToImagePreviewRelations() const
    {
        return m_roomToImagePreviewRelations;
    }

    WaitingTexts* waitingTexts() const { return m_waitingTexts; }
    // Where a view follows only the model events it is about.
    ModelEventRouter* modelEventRouter() const { return m_modelEventRouter; }

    // What the operator typed in a room and has not sent. Kept by room id
    // across resets, so a room that leaves the model and comes back shows it
    // again; dropped with a log line when the room is gone for good.
    QString draft(qint64 roomId) const { return m_draftsByRoomId.value(roomId); }
    void setDraft(qint64 roomId, const QString& text);

    // -1 for none; the proactive room's id while the pending invitation is current.
    qint64 currentRoomId() const { return m_currentRoomId; }
    // Null when the current room is not in the model.
    Room* currentRoom() const;
    bool isCurrentRoom(const Room* room) const;
    // Not checked against the model.
    void setCurrentRoomId(qint64 roomId);

    CurrentViewIndex currentViewIndex() const { return m_currentViewIndex; }
    void setCurrentViewIndex(CurrentViewIndex index);

    // Only the operator's three latest own messages in a room they talk in,
    // while logged in and allowed to edit.
    CanEditTextMessageResult canEditTextMessage(qint64 roomId, qint64 textMessageId) const;
    CurrentTextMessageEdit currentTextMessageEdit() const { return m_currentTextMessageEdit; }
    // A message that may not be edited is ignored; the null value is always taken.
    void setCurrentTextMessageEdit(const CurrentTextMessageEdit& edit);
    // What the operator has made of the message being edited so far: the
    // room's views may be let go and made again during the edit. Empty again
    // whenever the current edit changes.
    QString currentTextMessageEditText() const { return m_currentTextMessageEditText; }
    void setCurrentTextMessageEditText(const QString& text) { m_currentTextMessageEditText = text; }

    // The room's action set, made through createRoomActionsRequested on the
    // first request and kept until the room is deleted; null when nobody made one.
    RoomActions* roomActions(qint64 roomId);
    // Leaves every room the operator talks in; monitored rooms stay.
    void leaveAllRooms();

signals:
    // Answered synchronously: connect it directly.
    void createRoomActionsRequested(qlonglong roomId, RoomActions** out);
    void currentViewChanged(CurrentViewIndex currentViewIndex);
    void showVisitorInVisitorListRequested(qlonglong visitorId);
    void createCannedResponseRequested(QString title, QString text);
    void updateCannedResponseRequested(QString cannedResponseId);
    void sendFilesToRoomRequested(qlonglong roomId, QStringList filesList);
    void sendImageToRoomRequested(qlonglong roomId, QImage image);
    void chooseAndInviteOperatorToRoom(qlonglong roomId);
    void currentRoomChanged(qlonglong currentRoomId, qlonglong oldCurrentRoomId);
    void roomToImagePreviewRelationsChanged(qlonglong roomId);
    // The new value first.
    void currentTextMessageEditChanged(CurrentTextMessageEdit currentTextMessageEdit,
                                       CurrentTextMessageEdit oldCurrentTextMessageEdit);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void storeCurrentRoomId(qint64 roomId);
    void repickCurrentRoom();
    void onRoomCreated(qint64 roomId);
    void selectCreatedRoom(qint64 roomId);
    void revalidateCurrentTextMessageEdit();
    void dropWhatIsKeptForRoom(qint64 roomId);

    Profile* m_profile;
    Model* m_model;
    Network* m_network;
    Controller* m_controller;
    ChatServerEventHandler* m_chatServerEventHandler;
    // The window is the context's parent, so it outlives the context.
    MainWindow* m_mainWindow = nullptr;
    QPointer<GlobalActions> m_globalActions;
    QPointer<CoreActions> m_coreActions;
    QPointer<MainWindowActions> m_mainWindowActions;
    qint64 m_currentRoomId = -1;
    // The room that was current when a new login's state emptied the pool;
    // -1 when none waits to come back.
    qint64 m_roomIdToRestore = -1;
    CurrentViewIndex m_currentViewIndex = CurrentViewIndex::Chats;
    CurrentTextMessageEdit m_currentTextMessageEdit;
    QString m_currentTextMessageEditText;
    RoomToImagePreviewRelations* m_roomToImagePreviewRelations;
    QMap<qint64, RoomActions*> m_roomActionsByRoomId;
    WaitingTexts* m_waitingTexts;
    QMap<qint64, QString> m_draftsByRoomId;
    ModelEventRouter* m_modelEventRouter;
};
