#pragma once

#include "options_widget/options_page.h"

class MCheckBox;
class QLineEdit;

namespace options_dialog_impl {

// The "Login" page: the account name, the operator's login and password, and
// whether the password is remembered here. Changes wait for Ok or Apply in
// every layout.
class LoginOptionsPage : public OptionsPage
{
public:
    explicit LoginOptionsPage(OptionsWidget* optionsWidget);
    ~LoginOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    QLineEdit* accountNameEdit() const { return m_accountName; }
    QLineEdit* operatorLoginEdit() const { return m_operatorLogin; }
    QLineEdit* operatorPasswordEdit() const { return m_operatorPassword; }
    MCheckBox* showPasswordCheckBox() const { return m_showPassword; }
    MCheckBox* rememberPasswordCheckBox() const { return m_rememberPassword; }

private:
    QLineEdit* m_accountName;
    QLineEdit* m_operatorLogin;
    QLineEdit* m_operatorPassword;
    MCheckBox* m_showPassword;
    MCheckBox* m_rememberPassword;
};

} // namespace options_dialog_impl
