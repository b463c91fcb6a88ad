/*
 * Announces new visitors: buildText() describes a single one by country, city and address, and
 * gives the bare count otherwise. It also remembers the single visitor's id, which the Show button
 * later uses to ask for that visitor in the visitor list.
 */
#include "new_visitor_notification.h"

#include "corner_notification_icons.h"
#include "corner_notifications_texts.h"
#include "country_info.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "model.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_pool.h"

#include <QDebug>

namespace corner_notifications_impl {

NewVisitorNotification::NewVisitorNotification(ViewContext* viewContext,
                                               const QList<qlonglong>& visitorIds)
    : NotificationWidget(viewContext)
{
    setIcon(CornerNotificationIcons::instance().newVisitor);
    setWindowTitle(CornerNotificationsTexts::newVisitor());
    setText(buildText(visitorIds));
    connect(addButton(CornerNotificationsTexts::show()), &MButton::clicked, this,
            [this] { onShowButtonClicked(); });
}

// The view context must be alive here; place() and the handler for the raised main window check it
// before they call.
EventsConfig::EventConfig NewVisitorNotification::eventConfig() const
{
    return EventsConfig::getFrom(viewContext()->profile()).m_newVisitor;
}

QString NewVisitorNotification::buildText(const QList<qlonglong>& visitorIds)
{
    // An empty list takes this way too and gives the number 0.
    if (visitorIds.size() != 1)
        return CornerNotificationsTexts::newVisitorsEnterTheSite().arg(visitorIds.size());
    const Visitor* visitor = viewContext()->model()->visitorPool()->findVisitorById(visitorIds[0]);
    if (!visitor)
        return QString();
    // Set here alone: with several visitors, or one not found, it stays at -1.
    m_visitorId = visitor->visitorId();
    // Everything but the flag's path comes from the visitor's side.
    QString text;
    const GeoLocationInfo& location = visitor->geoLocationInfo();
    if (!location.isNull()) {
        const CountryInfo& country = CountryInfo::byCode(location.countryCode());
        // Flag and name are left out together when the code leads to no country.
        if (!country.isNull()) {
            text += QStringLiteral("<img src='") + HtmlUtil::escape(country.flagPath()) +
                    QStringLiteral("'> ") + HtmlUtil::escape(country.name());
        }
        if (!location.city().isEmpty())
            text += QStringLiteral(", ") + HtmlUtil::escape(location.city());
    }
    // The result reads as the flag, "France, Paris", then the address on a line of its own.
    text += QStringLiteral("<br>") + CornerNotificationsTexts::ipAddress() + QLatin1Char(' ') +
            HtmlUtil::escape(visitor->ipAddress());
    return text;
}

void NewVisitorNotification::onShowButtonClicked()
{
    if (m_visitorId == -1) {
        qCritical() << "visitorId is wrong";
        return;
    }
    // Looked up again, since the visitor may have gone while the pop-up was open; in that case
    // nothing is raised and the pop-up stays.
    if (!viewContext()->model()->visitorPool()->findVisitorById(m_visitorId)) {
        qCritical() << "visitor is null";
        return;
    }
    bringMainWindowToFront();
    emit viewContext()->showVisitorInVisitorListRequested(m_visitorId);
    hideNotification();
}

} // namespace corner_notifications_impl
