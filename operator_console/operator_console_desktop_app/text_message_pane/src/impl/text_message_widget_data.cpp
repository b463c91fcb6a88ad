/*
 * Turns a chat message from the model into the record that the pane's widgets show, and formats
 * its time and header lines. A lookup by room and id ends in the same conversion as a message
 * passed in. The message type picks the route: operator and visitor text stays plain, while the
 * rest becomes markup built from escaped text or parsed anchors. The record holds its own values,
 * so an edited message needs a new one.
 */
#include "impl/text_message_widget_data.h"

#include "impl/html_plain_text.h"
#include "impl/message_anchor.h"

#include "model.h"
#include "operator_pool.h"
#include "room.h"
#include "room_pool.h"
#include "text_message.h"
#include "text_message_pool.h"
#include "view_context.h"

#include "html_util/html_util.h"
#include "prime/bidi_text.h"

#include <QDateTime>
#include <QList>
#include <QLocale>

#include <algorithm>

namespace text_message_pane_impl {

namespace {

const QChar downwardsArrow(0x2B07);
const QChar informationSource(0x2139);
const QChar leftToRightIsolate(0x2066);

// The file-transfer notice: only its download links, then a preview for every
// image among all its links.
QString fileTransferHtml(const QList<MessageAnchor>& anchors)
{
    QString html = downwardsArrow + QLatin1String("&nbsp;&nbsp;");
    for (const MessageAnchor& anchor : anchors) {
        if (anchor.isFileTransferDownload())
            html += anchor.toLinkHtml();
    }
    // A second pass puts the previews below all the links: a download that is an image, plus an
    // ordinary link to another image, gives one link followed by two previews.
    for (const MessageAnchor& anchor : anchors) {
        if (anchor.isImage())
            html += QStringLiteral("<div style='margin: 4px 0 4px 0;'>%1</div>")
                        .arg(anchor.toImageHtml());
    }
    return html;
}

TextMessageWidgetLook senderLook(ViewContext* viewContext, qint64 senderNumber)
{
    // The own number is tested by itself, so it gets the operator look even when the pool has no
    // entry for it. A number found in neither place counts as a visitor's.
    const Model* model = viewContext->model();
    if (senderNumber == model->myOperatorNumber() ||
        model->operatorPool()->findOperatorByNumber(senderNumber))
        return TextMessageWidgetLook::Operator;
    return TextMessageWidgetLook::Visitor;
}

QString timePrefix(qint64 createdUtcMillis)
{
    return informationSource + QLatin1Char(' ') + shortLocalTime(createdUtcMillis) +
           QLatin1String("&nbsp;&nbsp;");
}

} // namespace

QString shortLocalTime(qint64 utcMillis)
{
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(utcMillis).toLocalTime().time(),
                              QLocale::ShortFormat);
}

QString plainTextOfHtml(const QString& html)
{
    // Object characters become blanks only after the trimming, so a lone image gives one blank,
    // not an empty text.
    return htmlPlainText(html)
        .replace(QChar::Nbsp, u' ')
        .trimmed()
        .replace(QChar::ObjectReplacementCharacter, u' ');
}

TextMessageWidgetData TextMessageWidgetData::fromTextMessage(ViewContext* viewContext,
                                                             const TextMessage& message)
{
    TextMessageWidgetData data;
    if (message.isNull())
        return data;
    data.m_isNull = false;
    data.m_textMessageId = message.textMessageId();
    data.m_senderSessionId = message.senderSessionId();
    data.m_senderNumber = message.senderOperatorNumber();
    data.m_nickName = message.nickName();
    data.m_translatedText = message.translatedText();
    data.m_createdUtcMillis = message.createdUtcMillis();
    data.m_editedUtcMillis = message.editedUtcMillis();
    switch (message.type().value()) {
    case TextMessageType::Operator:
        data.m_look = TextMessageWidgetLook::Operator;
        data.m_contentKind = TextMessageContentKind::PlainText;
        data.m_text = message.text();
        break;
    case TextMessageType::Visitor:
        data.m_look = TextMessageWidgetLook::Visitor;
        data.m_contentKind = TextMessageContentKind::PlainText;
        data.m_text = message.text();
        break;
    default:
        data.m_look = TextMessageWidgetLook::System;
        data.m_contentKind = TextMessageContentKind::Html;
        // Escaping runs before the line breaks become tags, or the tags would show as text. CRLF
        // is folded first, so a pair yields one break and leaves no carriage return behind.
        if (message.isLocal()) {
            // The console's own notice quotes what the operator typed: plain
            // text, one line each, never read as markup.
            data.m_text = timePrefix(message.createdUtcMillis()) +
                          HtmlUtil::escape(message.text().trimmed())
                              .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                              .replace(u'\n', QLatin1String("<br/>"));
            break;
        }
        const QList<MessageAnchor> anchors = MessageAnchor::parseAll(message.text());
        const bool hasDownload =
            std::any_of(anchors.cbegin(), anchors.cend(), [](const MessageAnchor& anchor) {
                return anchor.isFileTransferDownload();
            });
        // One download link makes the whole notice a file transfer: the words around the anchors
        // are dropped, no time is put in front, and the bubble takes its sender's look.
        if (hasDownload) {
            data.m_text = fileTransferHtml(anchors);
            data.m_look = senderLook(viewContext, data.m_senderNumber);
            data.m_hasFileTransferLinks = true;
        } else {
            // Reading the markup as plain text can turn entities back into angle brackets, so the
            // result is escaped again before it joins the markup.
            data.m_text = timePrefix(message.createdUtcMillis()) +
                          HtmlUtil::escape(plainTextOfHtml(message.text()));
        }
        break;
    }
    // Looking for the one character first is far quicker on a long text.
    for (QString* text : {&data.m_text, &data.m_translatedText}) {
        if (text->contains(u'\r'))
            text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }
    return data;
}

TextMessageWidgetData TextMessageWidgetData::forMessage(ViewContext* viewContext, qint64 roomId,
                                                        qint64 textMessageId)
{
    const Room* room = viewContext->model()->roomPool()->findRoomById(roomId);
    if (!room)
        return TextMessageWidgetData();
    return fromTextMessage(viewContext,
                           room->textMessagePool()->findTextMessageById(textMessageId));
}

QString TextMessageWidgetData::headerLine() const
{
    if (m_isNull)
        return QString();
    // The isolate is left open and ends with the paragraph; it keeps the time left to right after
    // a right-to-left nickname. The copied chat text uses this form, with the nickname unchanged.
    return m_nickName + QLatin1Char(' ') + leftToRightIsolate + shortLocalTime(m_createdUtcMillis);
}

QString TextMessageWidgetData::shownHeaderLine() const
{
    if (m_isNull)
        return QString();
    return BidiText::isolated(m_nickName) + QLatin1Char(' ') + leftToRightIsolate +
           shortLocalTime(m_createdUtcMillis);
}

} // namespace text_message_pane_impl
