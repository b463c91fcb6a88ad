#pragma once

#include <QWidget>

class ViewContext;

namespace room_tab_pane_impl {

class AcceptCallButton;
class LastMessageTextLabel;
class LastMessageTimeLabel;
class LeaveRoomButton;
class NewMessagesIndicator;
class RoomNameLabel;
class TypingIndicatorWidget;

// One room of a room list: name, last message and its time, the new-message
// tag, typing dots, the leave button and the accept-call button. A click
// makes the room current; a right click also opens the room's actions.
class RoomTab : public QWidget
{
    Q_OBJECT

public:
    RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }

    // Null when the room was missing at construction.
    RoomNameLabel* nameLabel() const { return m_nameLabel; }
    LastMessageTextLabel* lastMessageTextLabel() const { return m_lastMessageTextLabel; }
    LastMessageTimeLabel* lastMessageTimeLabel() const { return m_lastMessageTimeLabel; }
    NewMessagesIndicator* newMessagesIndicator() const { return m_newMessagesIndicator; }
    TypingIndicatorWidget* typingIndicatorWidget() const { return m_typingIndicatorWidget; }
    LeaveRoomButton* leaveRoomButton() const { return m_leaveRoomButton; }
    AcceptCallButton* acceptCallButton() const { return m_acceptCallButton; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool isFirstInItsList() const;

    qint64 m_roomId;
    ViewContext* m_viewContext;
    RoomNameLabel* m_nameLabel = nullptr;
    LastMessageTextLabel* m_lastMessageTextLabel = nullptr;
    LastMessageTimeLabel* m_lastMessageTimeLabel = nullptr;
    NewMessagesIndicator* m_newMessagesIndicator = nullptr;
    TypingIndicatorWidget* m_typingIndicatorWidget = nullptr;
    LeaveRoomButton* m_leaveRoomButton = nullptr;
    AcceptCallButton* m_acceptCallButton = nullptr;
};

} // namespace room_tab_pane_impl
