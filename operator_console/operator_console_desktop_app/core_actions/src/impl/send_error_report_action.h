#pragma once

#include <QAction>

class LoginConfig;
class QUrl;
class ViewContext;

namespace core_actions_impl {

// Opens the error-report dialog with the account's names ahead of the report.
class SendErrorReportAction : public QAction
{
public:
    SendErrorReportAction(ViewContext* viewContext, QObject* parent);

    // The names as stored, empty when unset.
    static QString reportText(const LoginConfig& loginConfig);
    // The support chat, told where the visitor comes from and who they are.
    static QUrl supportChatUrl(const LoginConfig& loginConfig);

private:
    void onTriggered();

    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
