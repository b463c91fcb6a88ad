#pragma once

#include <QAction>
#include <QPointer>

class QMessageBox;
class ViewContext;

namespace core_actions_impl {

// Login, Cancel Login or Logout by the connection's state (Ctrl+Shift+L
// anywhere in the main window). While the service marks this version
// obsolete it only says so and then looks for the new version.
class LoginLogoutAction : public QAction
{
public:
    LoginLogoutAction(ViewContext* viewContext, QObject* parent);

    // Empty, with a critical log line, for a state it does not know.
    QString textForNetworkState() const;
    // The rich text of the obsolete-version message.
    static QString obsoleteVersionMessageText();
    // Null unless one is open.
    QMessageBox* obsoleteVersionMessage() const { return m_obsoleteVersionMessage; }

private:
    void onTriggered();
    void showObsoleteVersionMessage();

    ViewContext* m_viewContext;
    QPointer<QMessageBox> m_obsoleteVersionMessage;
};

} // namespace core_actions_impl
