#pragma once

#include "text_message_type.h"

#include <QList>
#include <QString>

// One chat message of a room, its texts already converted for display. The
// service's own messages carry -1 as sender number and session id; the null
// message carries 0 in both, so it is never taken for one of them.
class TextMessage
{
public:
    TextMessage() = default;
    TextMessage(qint64 textMessageId, qint64 roomId, qint64 senderOperatorNumber,
                qint64 createdUtcMillis, qint64 editedUtcMillis, qint64 senderSessionId,
                const QString& nickName, qint64 creationValue, const QString& text,
                const QString& translatedText, TextMessageType type, qint64 updateValue);

    bool isNull() const { return m_isNull; }
    qint64 textMessageId() const { return m_textMessageId; }
    qint64 roomId() const { return m_roomId; }
    qint64 senderOperatorNumber() const { return m_senderOperatorNumber; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    // 0 when never edited.
    qint64 editedUtcMillis() const { return m_editedUtcMillis; }
    qint64 senderSessionId() const { return m_senderSessionId; }
    const QString& nickName() const { return m_nickName; }
    qint64 creationValue() const { return m_creationValue; }
    const QString& text() const { return m_text; }
    const QString& translatedText() const { return m_translatedText; }
    TextMessageType type() const { return m_type; }
    qint64 updateValue() const { return m_updateValue; }

    // A message of the chat service itself, as the message view tells it.
    bool isServiceMessage() const;

    // The console's own notices in a room: system messages of no sender whose
    // ids start here, after every message of the service. The digests the
    // server compares leave them out.
    static constexpr qint64 firstLocalTextMessageId = Q_INT64_C(0x7000000000000000);
    bool isLocal() const
    {
        return m_textMessageId >= firstLocalTextMessageId && m_type == TextMessageType::System &&
               m_senderOperatorNumber == -1 && m_senderSessionId == -1;
    }

private:
    bool m_isNull = true;
    qint64 m_textMessageId = 0;
    qint64 m_roomId = 0;
    qint64 m_senderOperatorNumber = 0;
    qint64 m_createdUtcMillis = 0;
    qint64 m_editedUtcMillis = 0;
    qint64 m_senderSessionId = 0;
    QString m_nickName;
    qint64 m_creationValue = 0;
    QString m_text;
    QString m_translatedText;
    TextMessageType m_type = TextMessageType::System;
    qint64 m_updateValue = 0;
};

// Only values and implicitly shared strings: a room's list grows by moving its
// bytes, not by constructing each message anew.
Q_DECLARE_TYPEINFO(TextMessage, Q_RELOCATABLE_TYPE);

// The messages of a room.
class TextMessageList : public QList<TextMessage>
{
public:
    using QList<TextMessage>::QList;

    // The first message with the id, or the null message.
    TextMessage findById(qint64 textMessageId) const;
    // -1 when none has the id.
    qsizetype indexOfTextMessageId(qint64 textMessageId) const;
    TextMessageList filterBySenderOperatorNumber(qint64 operatorNumber) const;
    TextMessageList filterByType(TextMessageType type) const;
    void sortByTextMessageId();
    QList<qint64> textMessageIds() const;
};
