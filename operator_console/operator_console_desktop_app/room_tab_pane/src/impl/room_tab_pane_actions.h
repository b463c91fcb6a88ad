#pragma once

#include <QObject>

class QAction;
class QWidget;
class ViewContext;

namespace room_tab_pane_impl {

// Keyboard work through calls and chats, anywhere in the main window: accept
// or deny the current call, step to the next room of the current room's
// list, close the current chat, close all chats.
class Actions : public QObject
{
    Q_OBJECT

public:
    Actions(ViewContext* viewContext, QWidget* pane);

    QAction* acceptChatAction() const { return m_acceptChat; }
    QAction* denyChatAction() const { return m_denyChat; }
    QAction* switchToNextRoomAction() const { return m_switchToNextRoom; }
    QAction* closeChatAction() const { return m_closeChat; }
    QAction* closeAllChatsAction() const { return m_closeAllChats; }

private:
    QAction* addAction(QWidget* pane, const char* text, const char* shortcut,
                       void (Actions::*handler)());
    void acceptChat();
    void denyChat();
    void switchToNextRoom();
    void closeChat();
    void closeAllChats();
    void leaveCurrentRoom(bool onlyWhileCalling);

    ViewContext* m_viewContext;
    QAction* m_acceptChat;
    QAction* m_denyChat;
    QAction* m_switchToNextRoom;
    QAction* m_closeChat;
    QAction* m_closeAllChats;
};

} // namespace room_tab_pane_impl
