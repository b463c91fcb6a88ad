#pragma once

#include <QString>
#include <QtGlobal>

class TextMessage;
class ViewContext;

namespace text_message_pane_impl {

// The colour of a message's bubble.
enum class TextMessageWidgetLook : int
{
    System = 0,
    Operator = 1,
    Visitor = 2,
};

// How a record's text is read; the null record has neither (0).
enum class TextMessageContentKind : int
{
    PlainText = 1,
    Html = 2,
};

// One chat message as the pane shows it, copied into each widget that shows
// it. A system message's text is rewritten into markup: a time-stamped line,
// or only its file-transfer download links with the previews of their images.
class TextMessageWidgetData
{
public:
    static TextMessageWidgetData fromTextMessage(ViewContext* viewContext,
                                                 const TextMessage& message);
    // The null record when the room or the message is not in the model.
    static TextMessageWidgetData forMessage(ViewContext* viewContext, qint64 roomId,
                                            qint64 textMessageId);

    // The nickname and the short local send time; empty for the null record.
    QString headerLine() const;
    // The header line as shown: the nickname isolated, so that none of its
    // direction marks moves the time.
    QString shownHeaderLine() const;

    bool m_isNull = true;
    qint64 m_textMessageId = 0;
    qint64 m_senderSessionId = 0;
    qint64 m_senderNumber = 0;
    TextMessageWidgetLook m_look = TextMessageWidgetLook::System;
    QString m_nickName;
    TextMessageContentKind m_contentKind = TextMessageContentKind{};
    QString m_text;
    QString m_translatedText;
    bool m_hasFileTransferLinks = false;
    qint64 m_createdUtcMillis = 0;
    // 0 when never edited.
    qint64 m_editedUtcMillis = 0;
};

// The time of day of a moment in local time, in the locale's short format.
QString shortLocalTime(qint64 utcMillis);

// What markup shows as plain text, trimmed, with object
// characters (images, emoticons) as blanks.
QString plainTextOfHtml(const QString& html);

} // namespace text_message_pane_impl
