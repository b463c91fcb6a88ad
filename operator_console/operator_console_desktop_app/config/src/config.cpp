/*
 * Sets up the application's configuration: it registers the sections shared by all profiles and
 * those kept for each profile. The constructor's order counts: the scrambler's seed is set first,
 * then the sections are registered, and only then is a setting read from them.
 */
#include "config.h"

#include "common_config.h"
#include "config_sections.h"
#include "diagnostics_config.h"
#include "events_config.h"
#include "general_config.h"
#include "login_config.h"
#include "misc/password_scrambler.h"
#include "network_proxy_config.h"
#include "palette_settings/palette_config.h"
#include "regional_config.h"
#include "room_tab_pane_config.h"
#include "startup_manager/startup_manager.h"
#include "text_message_editor_config.h"
#include "text_message_pane_config.h"
#include "view_config.h"
#include "visitor_table_config.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace {

// Passwords stored before must still unscramble, so the seed only ever comes
// from the store or the built-in value.
qint32 storedFirstSeed()
{
    const QVariant stored = QSettings().value(Config::passwordScramblerFirstSeedKey());
    if (!stored.isValid())
        return PasswordScrambler::defaultFirstSeed;
    bool ok = false;
    // Text that is no number or doesn't fit 32 bits, such as 3000000000, clears `ok` and leads to
    // the built-in seed.
    const qint32 seed = stored.toString().toInt(&ok);
    if (ok)
        return seed;
    qCritical() << "Unreadable" << Config::passwordScramblerFirstSeedKey()
                << "; the built-in seed is used";
    return PasswordScrambler::defaultFirstSeed;
}

} // namespace

Config* Config::instance()
{
    // Made on the first call, which must come after the application object exists, as that becomes
    // the parent.
    static Config* const config = new Config(QCoreApplication::instance());
    return config;
}

Config::Config(QObject* parent)
    : ApplicationConfig(parent)
    , m_applicationVersion(7, 2, 3, 25040414)
    , m_applicationTargetPlatformId(QStringLiteral("linux-x64"))
{
    // Comes before the sections, so no stored password is unscrambled with another seed.
    PasswordScrambler::setFirstSeed(storedFirstSeed());
    registerCommonConfigSections(
        ConfigSections({new CommonConfig, new NetworkProxyConfig, new DiagnosticsConfig}));
    registerProfileConfigSections(ConfigSections({
        new GeneralConfig,
        new PaletteConfig,
        new LoginConfig,
        new EventsConfig,
        new TextMessagePaneConfig,
        new TextMessageEditorConfig,
        new VisitorTableConfig,
        new RegionalConfig,
        new RoomTabPaneConfig,
        new ViewConfig,
    }));
    // Brings the system's autostart entry in line with the setting at each start; the common
    // section must be registered by now.
    StartupManager::setAutostartEnabled(CommonConfig::getFrom(this).m_isLaunchWhenOsStartsEnabled);
}

Config::~Config() = default;

QString Config::passwordScramblerFirstSeedKey()
{
    return QStringLiteral("password_scrambler/m_iFirstSeed");
}

#include "moc_config.cpp"
