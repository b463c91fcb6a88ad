/*
 * Gives the tests four section classes that follow one pattern: save() turns the members into
 * keyed data and load() fills them from such data or from defaults. Each constructor passes its
 * section name to the base and loads empty data. Three of the classes belong to a profile and one
 * to the whole application; two of them hold a password that is scrambled on save and unscrambled
 * on load.
 */
#pragma once

#include "config_section.h"
#include "misc/password_scrambler.h"

#include <QString>
#include <QStringList>

// Small section classes for the tests, written as a section class is meant to be.

class AlphaConfig : public ProfileConfigSection<AlphaConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        // A function-local static, so the returned reference stays valid after the call.
        static const QString name = QStringLiteral("AlphaConfig");
        return name;
    }

    AlphaConfig()
        : ProfileConfigSection(QStringLiteral("alpha"))
    {
        // The plain members have no initialisers. Loading empty data sets them to the defaults in
        // load(), which is then the one place that defines them.
        load(ConfigSectionData());
    }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setBool(QStringLiteral("m_bFlag"), m_bFlag);
        data.setInt(QStringLiteral("m_count"), m_count);
        data.setString(QStringLiteral("m_text"), m_text);
        data.setStringList(QStringLiteral("m_items"), m_items);
        // A key may contain a slash itself; load() has to spell it the same way, or the default
        // would come back.
        data.setBool(QStringLiteral("newVisitor/playSound"), m_playSound);
        return data;
    }

    void load(const ConfigSectionData& data) override
    {
        m_bFlag = data.getBool(QStringLiteral("m_bFlag"), false);
        // The tests count on this 3, both in a newly stored profile and as the old value in a
        // first update.
        m_count = data.getInt(QStringLiteral("m_count"), 3);
        m_text = data.getString(QStringLiteral("m_text"), QString());
        m_items = data.getStringList(QStringLiteral("m_items"), QStringList());
        m_playSound = data.getBool(QStringLiteral("newVisitor/playSound"), true);
    }

    // Compares every data member, so a newly declared setting takes part without further code.
    bool operator==(const AlphaConfig&) const = default;

    bool m_bFlag;
    int m_count;
    QString m_text;
    QStringList m_items;
    bool m_playSound;
};

// Left out of the usual prototypes, so that registering it later counts as a new class.
class BetaConfig : public ProfileConfigSection<BetaConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        static const QString name = QStringLiteral("BetaConfig");
        return name;
    }

    BetaConfig()
        : ProfileConfigSection(QStringLiteral("beta"))
    {
        load(ConfigSectionData());
    }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setInt(QStringLiteral("m_level"), m_level);
        return data;
    }

    void load(const ConfigSectionData& data) override
    {
        // The 1 shows that no stored level was read; a test that stores 5 can tell the two apart.
        m_level = data.getInt(QStringLiteral("m_level"), 1);
    }

    bool operator==(const BetaConfig&) const = default;

    int m_level;
};

// Keeps the password scrambled in the store, like the console's login section.
class LoginTestConfig : public ProfileConfigSection<LoginTestConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        // Differs from the C++ name. Sections are looked up by this text, and a set keeps just one
        // section per text.
        static const QString name = QStringLiteral("LoginConfig");
        return name;
    }

    LoginTestConfig()
        : ProfileConfigSection(QStringLiteral("login"))
    {
        load(ConfigSectionData());
    }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setString(QStringLiteral("m_szOperatorLogin"), m_login);
        // This key is one that isPasswordKey() recognises, so the value is also masked in printed
        // forms.
        data.setString(QStringLiteral("m_szOperatorPassword"),
                       PasswordScrambler::scramble(m_password));
        return data;
    }

    void load(const ConfigSectionData& data) override
    {
        // The login is kept as plain text; only the password needs the reverse step that matches
        // save().
        m_login = data.getString(QStringLiteral("m_szOperatorLogin"), QString());
        m_password = PasswordScrambler::unscramble(
            data.getString(QStringLiteral("m_szOperatorPassword"), QString()));
    }

    bool operator==(const LoginTestConfig&) const = default;

    QString m_login;
    QString m_password;
};

// The application-wide counterpart: it is read from and saved to the configuration instead of a
// profile.
class ProxyTestConfig : public ApplicationWideConfigSection<ProxyTestConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        static const QString name = QStringLiteral("NetworkProxyConfig");
        return name;
    }

    ProxyTestConfig()
        : ApplicationWideConfigSection(QStringLiteral("connection"))
    {
        load(ConfigSectionData());
    }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setString(QStringLiteral("m_proxyHost"), m_host);
        // The second key that isPasswordKey() recognises. The member holds the plain password;
        // scrambling happens just on the way out.
        data.setString(QStringLiteral("m_proxyUserPasswd"),
                       PasswordScrambler::scramble(m_password));
        return data;
    }

    void load(const ConfigSectionData& data) override
    {
        m_host = data.getString(QStringLiteral("m_proxyHost"), QString());
        m_password = PasswordScrambler::unscramble(
            data.getString(QStringLiteral("m_proxyUserPasswd"), QString()));
    }

    bool operator==(const ProxyTestConfig&) const = default;

    QString m_host;
    QString m_password;
};
