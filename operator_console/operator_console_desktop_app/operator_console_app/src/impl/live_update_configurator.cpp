/*
 * Builds the live-update configuration and hands it to the LiveUpdate singleton. Construction
 * subscribes to the three profile signals and then configures once. Each later signal runs the
 * same full rebuild from the current profile list, so no state is kept between runs.
 */
#include "impl/live_update_configurator.h"

#include "application_config.h"
#include "config.h"
#include "live_update.h"
#include "live_update_config.h"
#include "login_config.h"
#include "profile.h"

#include <QStringList>

#include <map>
#include <set>

namespace operator_console_app_impl {

LiveUpdateConfigurator::LiveUpdateConfigurator(QObject* parent)
    : QObject(parent)
{
    ApplicationConfig* config = ApplicationConfig::instance();
    connect(config, &ApplicationConfig::profileCreated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileUpdated, this, &LiveUpdateConfigurator::configure);
    connect(config, &ApplicationConfig::profileDeleted, this, &LiveUpdateConfigurator::configure);
    // The signals report only later changes; this call covers the profiles that exist already.
    configure();
}

// Groups by company in sorted containers, which removes duplicates and fixes the order. Logins
// b/y, a with no operator, b/x and b/y again give "a;b:x,y", whatever order the profiles come in.
QString LiveUpdateConfigurator::accountsText(const QList<Profile*>& profiles)
{
    // Ordered by code units, as QString compares.
    std::map<QString, std::set<QString>> operatorsByCompany;
    for (const Profile* profile : profiles) {
        const LoginConfig& login = LoginConfig::getFrom(profile);
        const QString company = login.m_szCompanyLogin.trimmed();
        if (company.isEmpty())
            continue;
        // Creates the company's entry before the operator login is looked at, so a company without
        // any operator login is still listed by its bare name.
        std::set<QString>& operators = operatorsByCompany[company];
        const QString operatorLogin = login.m_szOperatorLogin.trimmed();
        if (!operatorLogin.isEmpty())
            operators.insert(operatorLogin);
    }
    QStringList entries;
    for (const auto& [company, operators] : operatorsByCompany) {
        QString entry = company;
        if (!operators.empty())
            entry += QLatin1Char(':') +
                     QStringList(operators.begin(), operators.end()).join(QLatin1Char(','));
        entries.append(entry);
    }
    return entries.join(QLatin1Char(';'));
}

void LiveUpdateConfigurator::configure()
{
    Config* config = Config::instance();
    LiveUpdateConfig liveUpdateConfig(
        QStringLiteral("Quillmere Console"), config->applicationVersion(),
        config->applicationTargetPlatformId(), LiveUpdateConfig::defaultLiveUpdateServerPath(),
        {{QStringLiteral("accounts"), accountsText(config->profiles())}}, 3600, 86400);
    LiveUpdate::instance()->configure(liveUpdateConfig);
}

} // namespace operator_console_app_impl
