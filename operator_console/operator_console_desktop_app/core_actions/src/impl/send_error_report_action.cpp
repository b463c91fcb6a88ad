/*
 * Opens the error-report dialog with the stored login names in two forms: as the first lines of
 * the report text and as query items of the support chat's address. Both come from static
 * functions that depend on nothing but the LoginConfig passed in. The settings are read at each
 * trigger, so a changed login shows in the next report.
 */
#include "impl/send_error_report_action.h"

#include "core_actions_texts.h"
#include "impl/maker_web_pages.h"

#include "error_report_dialog.h"
#include "login_config.h"
#include "main_window.h"
#include "view_context.h"

#include <QUrl>
#include <QUrlQuery>

namespace core_actions_impl {

SendErrorReportAction::SendErrorReportAction(ViewContext* viewContext, QObject* parent)
    : QAction(CoreActionsTexts::sendErrorReport(), parent)
    , m_viewContext(viewContext)
{
    connect(this, &QAction::triggered, this, &SendErrorReportAction::onTriggered);
}

QString SendErrorReportAction::reportText(const LoginConfig& loginConfig)
{
    return QStringLiteral("Account Name: ") + loginConfig.m_szCompanyLogin +
           QStringLiteral("\r\nOperator Login: ") + loginConfig.m_szOperatorLogin +
           QStringLiteral("\r\n\r\n");
}

QUrl SendErrorReportAction::supportChatUrl(const LoginConfig& loginConfig)
{
    QUrl url = MakerWebPages::supportChatPage();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("source"), QStringLiteral("error_report"));
    // QUrlQuery encodes separators inside a value, so a name such as "x&y" stays one item.
    query.addQueryItem(QStringLiteral("company"), loginConfig.m_szCompanyLogin);
    query.addQueryItem(QStringLiteral("operator"), loginConfig.m_szOperatorLogin);
    url.setQuery(query);
    return url;
}

void SendErrorReportAction::onTriggered()
{
    const LoginConfig& loginConfig = LoginConfig::getFrom(m_viewContext->profile());
    ErrorReportDialog* dialog =
        ErrorReportDialog::create(ErrorReportDialog::defaultPostUrl(), supportChatUrl(loginConfig),
                                  reportText(loginConfig), m_viewContext->mainWindow());
    // Blocks until the dialog is closed; it may be deleted by then, so it is not used afterwards.
    dialog->exec();
}

} // namespace core_actions_impl
