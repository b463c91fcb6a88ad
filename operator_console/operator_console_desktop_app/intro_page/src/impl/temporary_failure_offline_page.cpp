/*
 * Builds the page once from a snapshot: heading and time, the logged network records if there are
 * any, then the advice. bodyHtml() assembles these as one HTML string, which TextBrowser wraps and
 * shows. Records logged later do not appear, because nothing here listens to the network.
 */
#include "impl/temporary_failure_offline_page.h"

#include "impl/login_button.h"
#include "impl/text_browser.h"
#include "intro_page_texts.h"

#include "network.h"
#include "view_context.h"

#include "html_util/html_util.h"
#include "logged_network_access_manager.h"
#include "network_log_util.h"
#include "time/clock.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace intro_page_impl {

namespace {

// The connection keeps no more; an older log may hold more until it trims.
constexpr int maxListedErrors = 256;

// Inserts its argument as markup; a caller with plain text has to escape it first.
QString listItem(const QString& html)
{
    return QStringLiteral("<li>") + html + QStringLiteral("</li>");
}

} // namespace

TemporaryFailureOfflinePage::TemporaryFailureOfflinePage(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(context)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    auto* browser = new TextBrowser(context, this);
    browser->setBodyHtml(bodyHtml(context));
    layout->addWidget(browser);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new LoginButton(context, this));
    row->addStretch();
    layout->addLayout(row);
}

QString TemporaryFailureOfflinePage::bodyHtml(ViewContext* context)
{
    QString html = QStringLiteral("<h3>") + IntroPageTexts::cannotConnectToChatServer() +
                   QStringLiteral("</h3><code>") +
                   Clock::currentDateTimeUtc().toLocalTime().toString(Qt::TextDate) +
                   QStringLiteral("</code>");

    const LoggedNetworkAccessManager* manager = context->network()->networkAccessManager();
    // Without a manager or records the list is left out, rather than shown empty.
    if (manager && !manager->networkLogRecords.isEmpty()) {
        const QList<NetworkLogRecord>& records = manager->networkLogRecords;
        // With 300 records the loop starts at 300 - 256 = 44 and lists 44 to 299; with 10 the
        // difference is -246 and qMax makes the start 0.
        html += QStringLiteral("<ul>");
        // Error texts quote servers and addresses: plain text, never markup.
        for (qsizetype i = qMax<qsizetype>(0, records.size() - maxListedErrors); i < records.size();
             ++i)
            html += listItem(HtmlUtil::escape(NetworkLogUtil::toTimeString(records[i])));
        html += QStringLiteral("</ul>");
    }

    // These texts are the program's own and may hold links and entities, so unlike the records
    // they go in unescaped.
    html += QStringLiteral("<p>") + IntroPageTexts::toResolveConnectionProblem() +
            QStringLiteral("</p><ul>") +
            listItem(IntroPageTexts::ensureInternetConnectionIsWorking()) +
            listItem(IntroPageTexts::checkForOperatorConsoleUpdates()) +
            listItem(IntroPageTexts::checkProxySettings()) +
            listItem(IntroPageTexts::tryBrowserBasedConsole()) +
            listItem(IntroPageTexts::firewallOrAntivirus()) +
            listItem(IntroPageTexts::submitErrorReport()) + QStringLiteral("</ul>");
    return html;
}

} // namespace intro_page_impl
