/*
 * Fills a pop-up about a colleague's presence in one pass of the constructor: find the operator by
 * number, choose the word, colour and icon that belong to the presence, then hand title, text,
 * icon and height to the base class. A missing operator or an unknown presence is logged and the
 * pop-up is abandoned before any of these are set. Only the number is kept, so eventConfig() looks
 * the operator up again and answers for the presence held at that moment.
 */
#include "operator_presence_changed_notification.h"

#include "corner_notification_icons.h"
#include "corner_notifications_texts.h"
#include "html_util/html_util.h"
#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "view_context.h"

#include <QDebug>

namespace corner_notifications_impl {

OperatorPresenceChangedNotification::OperatorPresenceChangedNotification(ViewContext* viewContext,
                                                                         qint64 operatorNumber)
    : NotificationWidget(viewContext)
    , m_operatorNumber(operatorNumber)
{
    const Operator* op = viewContext->model()->operatorPool()->findOperatorByNumber(operatorNumber);
    if (!op) {
        qCritical().noquote() << ModelUtil::operatorNotFoundMessage(operatorNumber);
        abandon();
        return;
    }
    // The presence words are the same in every language.
    QString titleWord;
    QString textWord;
    // Stays null just on the default path, which returns, so the dereference for setIcon() below
    // has a picture to point at.
    const SvgIcon* icon = nullptr;
    const CornerNotificationIcons& icons = CornerNotificationIcons::instance();
    switch (op->presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        titleWord = QStringLiteral("Online");
        textWord = QStringLiteral("<b style=\"color:#008000\">Online</b>");
        icon = &icons.operatorOnline;
        break;
    case OperatorPresenceStatus::Offline:
        titleWord = QStringLiteral("Offline");
        textWord = QStringLiteral("<b style=\"color:#b00000\">Offline</b>");
        icon = &icons.operatorOffline;
        break;
    case OperatorPresenceStatus::Away:
        titleWord = QStringLiteral("Away");
        textWord = QStringLiteral("<b style=\"color:#fcc000\">Away</b>");
        icon = &icons.operatorAway;
        break;
    default:
        qCritical().noquote() << "Unexpected PresenceStatus:" << op->presenceStatus().displayName();
        // Nothing to say: an empty pop-up must not be placed.
        abandon();
        return;
    }
    const QString& nickName = op->nickName();
    // The title gets the nick name as it is, because a window title is plain text. The body is
    // HTML, so there the name is escaped.
    setWindowTitle(CornerNotificationsTexts::operatorIsNow().arg(nickName) + QLatin1Char(' ') +
                   titleWord);
    setText(CornerNotificationsTexts::operatorIsNow().arg(
                QStringLiteral(" <b>") + HtmlUtil::escape(nickName) + QStringLiteral("</b>")) +
            QLatin1Char(' ') + textWord);
    setIcon(*icon);
    // Not scaled: a short two-line pop-up.
    setFixedHeight(80);
}

EventsConfig::EventConfig OperatorPresenceChangedNotification::eventConfig() const
{
    // Needs an open profile, since viewContext() is null after the profile closed. The operator
    // may have left the pool since the constructor ran.
    const Operator* op =
        viewContext()->model()->operatorPool()->findOperatorByNumber(m_operatorNumber);
    if (!op) {
        qCritical().noquote() << ModelUtil::operatorNotFoundMessage(m_operatorNumber);
        return missingSubjectEventConfig();
    }
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    switch (op->presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        return events.m_operatorOnline;
    case OperatorPresenceStatus::Away:
        return events.m_operatorAway;
    // Offline shares this branch with values that have no name here.
    default:
        return events.m_operatorOffline;
    }
}

} // namespace corner_notifications_impl
