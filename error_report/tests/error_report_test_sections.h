/*
 * Defines a configuration section of two strings that save() and load() handle under the same
 * keys, so a changed key must change in both.
 */
#pragma once

#include "config_section.h"

#include <QString>

// A login-like section for the report's fixtures: its password key is the
// one the report must empty.
class ReportLoginTestConfig : public ProfileConfigSection<ReportLoginTestConfig>
{
public:
    static const QString& staticConfigSectionClassName()
    {
        static const QString name = QStringLiteral("ReportLoginTestConfig");
        return name;
    }

    ReportLoginTestConfig()
        : ProfileConfigSection(QStringLiteral("login"))
    {
        // Loading empty data sets both fields from the defaults in load(), which keeps those
        // defaults in one place. Called from a constructor, this runs the load() of this class,
        // not an override in a derived one.
        load(ConfigSectionData());
    }

    ConfigSectionData save() const override
    {
        ConfigSectionData data;
        data.setString(QStringLiteral("m_szOperatorLogin"), m_szOperatorLogin);
        data.setString(QStringLiteral("m_szOperatorPassword"), m_szOperatorPassword);
        return data;
    }

    void load(const ConfigSectionData& data) override
    {
        m_szOperatorLogin = data.getString(QStringLiteral("m_szOperatorLogin"), QString());
        m_szOperatorPassword = data.getString(QStringLiteral("m_szOperatorPassword"), QString());
    }

    bool operator==(const ReportLoginTestConfig&) const = default;

    QString m_szOperatorLogin;
    QString m_szOperatorPassword;
};
