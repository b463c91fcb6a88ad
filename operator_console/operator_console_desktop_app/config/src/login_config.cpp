/*
 * Keeps the login names and password of a profile, checks their form and converts them for the
 * store. The setters and load() trim what they take in; save() writes the names in lower case and
 * scrambles the password, and load() undoes the scrambling.
 */
#include "login_config.h"

#include "misc/password_scrambler.h"

#include <algorithm>

namespace {

const QLatin1String companyLoginKey("m_szCompanyLogin");
const QLatin1String operatorLoginKey("m_szOperatorLogin");
const QLatin1String rememberPasswordKey("m_bRememberPassword");
const QLatin1String operatorPasswordKey("m_szOperatorPassword");

bool isLoginNameCharacter(QChar c)
{
    // Compares code units instead of calling QChar::isLetter(), which would also accept letters
    // such as "é".
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'-' || u == u'_';
}

} // namespace

const QString& LoginConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("LoginConfig");
    return name;
}

LoginConfig::LoginConfig()
    : ProfileConfigSection(QStringLiteral("login"))
{
    load(ConfigSectionData());
}

bool LoginConfig::isValidLoginName(const QString& name)
{
    // The empty check is needed because std::all_of is true for an empty range.
    return !name.isEmpty() && name.size() <= 32 &&
           std::all_of(name.begin(), name.end(), isLoginNameCharacter);
}

bool LoginConfig::isValid() const
{
    return isValidLoginName(m_szCompanyLogin) && isValidLoginName(m_szOperatorLogin) &&
           !m_szOperatorPassword.isEmpty();
}

void LoginConfig::setCompanyLogin(const QString& text)
{
    // Case is kept here, so "Acme" compares unequal to the "acme" that a reload of the saved data
    // gives.
    m_szCompanyLogin = text.trimmed();
}

void LoginConfig::setOperatorLogin(const QString& text)
{
    m_szOperatorLogin = text.trimmed();
}

void LoginConfig::setOperatorPassword(const QString& text)
{
    m_szOperatorPassword = text.trimmed();
}

ConfigSectionData LoginConfig::save() const
{
    ConfigSectionData data;
    data.setString(companyLoginKey, m_szCompanyLogin.toLower());
    data.setString(operatorLoginKey, m_szOperatorLogin.toLower());
    data.setBool(rememberPasswordKey, m_bRememberPassword);
    // Depends on the flag at the time of saving: clearing it and saving again overwrites a
    // password stored earlier.
    data.setString(operatorPasswordKey, m_bRememberPassword
                                            ? PasswordScrambler::scramble(m_szOperatorPassword)
                                            : QString());
    return data;
}

void LoginConfig::load(const ConfigSectionData& data)
{
    m_szCompanyLogin = data.getString(companyLoginKey, QString()).trimmed();
    m_szOperatorLogin = data.getString(operatorLoginKey, QString()).trimmed();
    // Has to be read before the password, whose handling depends on it.
    m_bRememberPassword = data.getBool(rememberPasswordKey, true);
    if (m_bRememberPassword) {
        // Trimmed twice: first the stored text, so stray blanks don't reach unscramble(), then the
        // clear password, to match what setOperatorPassword() keeps.
        m_szOperatorPassword =
            PasswordScrambler::unscramble(data.getString(operatorPasswordKey, QString()).trimmed())
                .trimmed();
    }
    m_szCompanyLogin = m_szCompanyLogin.toLower();
    m_szOperatorLogin = m_szOperatorLogin.toLower();
}
