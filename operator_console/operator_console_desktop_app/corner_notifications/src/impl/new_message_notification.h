#pragma once

#include "notification_widget.h"

#include "text_message.h"

namespace corner_notifications_impl {

// A new message of a room; Room (or a click on the window) opens the room.
class NewMessageNotification : public NotificationWidget
{
public:
    NewMessageNotification(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

    EventsConfig::EventConfig eventConfig() const override;
    void onRoomButtonClicked();

    // Keeps only "<a ...>" and "</a>".
    static QString stripTagsExceptLinks(const QString& html);
    // The message's links as anchors, everything else escaped, of its first
    // maxShownLength characters at most.
    static QString linkifiedHtml(const QString& text);
    // A pop-up shows a few lines: a visitor's megabytes, laid out only to be
    // cut, would hold the GUI thread for seconds.
    static constexpr qsizetype maxShownLength = 1000;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Null, with a log line, when the room or the message is gone.
    TextMessage textMessage() const;
    void showSystemMessage(const TextMessage& message);

    qint64 m_roomId;
    qint64 m_textMessageId;
};

} // namespace corner_notifications_impl
