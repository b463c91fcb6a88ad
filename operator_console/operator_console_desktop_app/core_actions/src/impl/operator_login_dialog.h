#pragma once

#include <QWidget>

class LoginConfig;
class MButton;
class MCheckBox;
class MTextField;
class ProfileUpdatedEvent;
class QLabel;
class ViewContext;

namespace core_actions_impl {

// Asks for the account name, the operator login and password, saves them in
// the profile's login settings and starts the connection. Shown as a tool
// panel of the main window; deletes itself when closed.
class OperatorLoginDialog : public QWidget
{
    Q_OBJECT

public:
    explicit OperatorLoginDialog(ViewContext* viewContext);

    MTextField* accountNameField() const { return m_accountNameField; }
    MTextField* operatorLoginField() const { return m_operatorLoginField; }
    MTextField* passwordField() const { return m_passwordField; }
    MCheckBox* showPasswordBox() const { return m_showPasswordBox; }
    MCheckBox* rememberPasswordBox() const { return m_rememberPasswordBox; }
    QLabel* signUpLabel() const { return m_signUpLabel; }
    QLabel* passwordRecoveryLabel() const { return m_passwordRecoveryLabel; }
    MButton* loginButton() const { return m_loginButton; }
    MButton* cancelButton() const { return m_cancelButton; }

private:
    void updateControls();
    void connectSignals();
    void createLayout();
    void tryLogin();
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void readLoginConfig(LoginConfig& config) const;
    void fillFields(const LoginConfig& config);
    void applyPalette();

    ViewContext* m_viewContext;
    MTextField* m_accountNameField;
    MTextField* m_operatorLoginField;
    MTextField* m_passwordField;
    MCheckBox* m_showPasswordBox;
    MCheckBox* m_rememberPasswordBox;
    QLabel* m_signUpLabel;
    QLabel* m_passwordRecoveryLabel;
    MButton* m_loginButton;
    MButton* m_cancelButton;
    // Set from the first accepted login until the dialog closes a turn later.
    bool m_loginStarted = false;
};

} // namespace core_actions_impl
