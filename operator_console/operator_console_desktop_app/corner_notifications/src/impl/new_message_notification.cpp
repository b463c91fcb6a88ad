/*
 * Shows one message of a room and, at the Room button or a mouse release on the window, opens that
 * room in the main window. User messages are cut, escaped and given links by linkifiedHtml();
 * system messages are treated as HTML, reduced to their links by stripTagsExceptLinks() and given
 * an icon according to the picture they name. The constructor and eventConfig() both fetch the
 * message anew through textMessage(), as it may vanish in between.
 */
#include "new_message_notification.h"

#include "corner_notification_icons.h"
#include "corner_notifications_texts.h"
#include "html_util/href_tokenizer.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "prime/string_util.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_pool.h"
#include "view_context.h"

#include <QDebug>
#include <QRegularExpression>

namespace corner_notifications_impl {

NewMessageNotification::NewMessageNotification(ViewContext* viewContext, qint64 roomId,
                                               qint64 textMessageId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    const TextMessage message = textMessage();
    if (message.isNull()) {
        abandon();
        return;
    }
    if (message.type() == TextMessageType::System) {
        showSystemMessage(message);
    } else {
        // Not null here: textMessage() has just found the message through this same room.
        const Room* room = viewContext->model()->roomPool()->findRoomById(roomId);
        setIcon(CornerNotificationIcons::instance().message);
        setWindowTitle(CornerNotificationsTexts::messageFrom().arg(room->displayName()));
        setText(linkifiedHtml(message.text()));
    }
    connect(addButton(CornerNotificationsTexts::room()), &MButton::clicked, this,
            [this] { onRoomButtonClicked(); });
}

EventsConfig::EventConfig NewMessageNotification::eventConfig() const
{
    const TextMessage message = textMessage();
    if (message.isNull())
        return missingSubjectEventConfig();
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    return message.type() == TextMessageType::System ? events.m_systemMessage
                                                     : events.m_userMessage;
}

TextMessage NewMessageNotification::textMessage() const
{
    const Room* room = viewContext()->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return TextMessage();
    }
    const TextMessage message = room->textMessagePool()->findTextMessageById(m_textMessageId);
    if (message.isNull())
        qCritical().noquote() << ModelUtil::textMessageNotFoundMessage(m_textMessageId);
    return message;
}

void NewMessageNotification::showSystemMessage(const TextMessage& message)
{
    setWindowTitle(CornerNotificationsTexts::systemMessage());
    const QString text = message.text();
    // The search for the icon below uses the original text, since stripping removes the image tags
    // that name the picture.
    setText(stripTagsExceptLinks(text));
    static const QString imageFolder =
        QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");
    const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
    const std::pair<const char*, const SvgIcon*> choices[] = {
        {"info.gif", &icons.info},
        {"offline.gif", &icons.offline},
        {"online.gif", &icons.online},
        {"file.gif", &icons.file},
    };
    // The first match wins, in the order of the table; with no match the pop-up gets no icon here.
    for (const auto& [fileName, icon] : choices) {
        if (text.contains(imageFolder + QLatin1String(fileName))) {
            setIcon(*icon);
            break;
        }
    }
}

void NewMessageNotification::onRoomButtonClicked()
{
    bringMainWindowToFront();
    viewContext()->setCurrentRoomId(m_roomId);
    hideNotification();
}

void NewMessageNotification::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class handles the event before onRoomButtonClicked() hides the pop-up; which mouse
    // button was released makes no difference.
    NotificationWidget::mouseReleaseEvent(event);
    onRoomButtonClicked();
}

QString NewMessageNotification::stripTagsExceptLinks(const QString& html)
{
    // Regular expressions find nothing in text with a broken surrogate pair:
    // unmended, every tag would stay.
    QString text = StringUtil::withValidUtf16(html);
    // Only an opening "a" element with or without attributes, and its end tag:
    // "<abbr>" or "<area>" go like every other tag.
    static const QRegularExpression otherTags(QStringLiteral("<(?!a[\\s>]|/a\\s*>)[^>]*>"));
    // A tag left open at the end would still be read as one.
    static const QRegularExpression openTag(QStringLiteral("<(?!a[\\s>]|/a\\s*>)"));
    // Complete tags have to go first: were their less-than signs escaped before, no tag would be
    // left to remove.
    text.remove(otherTags).replace(openTag, QStringLiteral("&lt;"));

    // An anchor is written anew with its address only: "style", "onclick" and
    // the like would change how the pop-up looks or reads. One left open at
    // the end is closed.
    static const QRegularExpression anchor(QStringLiteral("<a(\\s[^>]*)?(?:>|$)"));
    // Group 1 is the name, group 2 a double-quoted value, group 3 a single-quoted and group 4 a
    // bare one; the closing quote may be missing.
    static const QRegularExpression attribute(
        QStringLiteral("([^\\s=]+)(?:\\s*=\\s*(?:\"([^\"]*)\"?|'([^']*)'?|([^\\s]*)))?"));
    QString out;
    // End of the part already copied. With an anchor at characters 4 to 19, the first pass copies
    // 0 to 3 and sets this to 20.
    qsizetype done = 0;
    QRegularExpressionMatchIterator anchors = anchor.globalMatch(text);
    while (anchors.hasNext()) {
        const QRegularExpressionMatch tag = anchors.next();
        out += QStringView(text).mid(done, tag.capturedStart() - done);
        done = tag.capturedEnd();
        // Stays like this when the anchor has no address.
        QString rebuilt = QStringLiteral("<a>");
        QRegularExpressionMatchIterator attributes = attribute.globalMatch(tag.captured(1));
        while (attributes.hasNext()) {
            const QRegularExpressionMatch a = attributes.next();
            if (a.captured(1).compare(QLatin1String("href"), Qt::CaseInsensitive) != 0)
                continue;
            // At most one of the three groups took part in the match; the others are empty, so the
            // sum is the value.
            const QString value = a.captured(2) + a.captured(3) + a.captured(4);
            // Decoded before it is escaped: an ampersand that came as an entity would otherwise be
            // escaped twice.
            rebuilt = QStringLiteral("<a href=\"") +
                      HtmlUtil::escape(StringUtil::unescapeHtml(value)) + QStringLiteral("\">");
            // The first address counts; a second one in the same anchor is ignored.
            break;
        }
        out += rebuilt;
    }
    // The rest after the last anchor, or the whole text when there was none.
    out += QStringView(text).mid(done);
    return out;
}

QString NewMessageNotification::linkifiedHtml(const QString& text)
{
    QString html;
    HrefTokenizer tokenizer;
    // Cut before the search for links, so its cost does not grow with the message: of 5000
    // characters at most 1000 are looked at.
    for (const HrefToken& token : tokenizer.tokenize(StringUtil::cut(text, maxShownLength)))
        html += token.toHtml();
    return html;
}

} // namespace corner_notifications_impl
