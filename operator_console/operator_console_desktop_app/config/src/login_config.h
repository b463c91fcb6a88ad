#pragma once

#include "config_section.h"

// Per profile: the account's login names and the operator's password.
class LoginConfig : public ProfileConfigSection<LoginConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    LoginConfig();

    // 1 to 32 characters, each an ASCII letter, a digit, "-" or "_".
    static bool isValidLoginName(const QString& name);
    // Both login names valid and a password given.
    bool isValid() const;

    // Trimmed, case kept; the store gets the names in lower case.
    void setCompanyLogin(const QString& text);
    void setOperatorLogin(const QString& text);
    void setOperatorPassword(const QString& text);

    // Writes the password (scrambled) only while it is to be remembered, an
    // empty text otherwise, so a forgotten password leaves the store.
    ConfigSectionData save() const override;
    // Reads the password only while it is to be remembered: one given for this
    // run alone survives a reload.
    void load(const ConfigSectionData& data) override;

    bool operator==(const LoginConfig&) const = default;

    QString m_szCompanyLogin;
    QString m_szOperatorLogin;
    // In clear in memory.
    QString m_szOperatorPassword;
    bool m_bRememberPassword;
};
