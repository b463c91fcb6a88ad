/*
 * Asks the desktop portal for the colour scheme with a blocking call in the constructor, then
 * listens for its change signal. Both paths unwrap the value in colorSchemeFromVariant() and
 * reduce it to m_darkTheme. If the first read fails, the object stays unsupported and light, and
 * does not subscribe.
 */
#include "impl/portal_system_theme_backend.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDebug>
#include <QElapsedTimer>

namespace widget_kit_impl {

namespace {

const QLatin1String portalService("org.freedesktop.portal.Desktop");
const QLatin1String portalPath("/org/freedesktop/portal/desktop");
const QLatin1String settingsInterface("org.freedesktop.portal.Settings");
const QLatin1String appearanceNamespace("org.freedesktop.appearance");
const QLatin1String colorSchemeKey("color-scheme");
constexpr uint preferDark = 1;

QDBusMessage callSettings(const QString& method, int timeoutMs)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << QString(appearanceNamespace) << QString(colorSchemeKey);
    // Blocks the calling thread for up to timeoutMs; a timeout comes back as an error message.
    return QDBusConnection::sessionBus().call(call, QDBus::Block, timeoutMs);
}

} // namespace

PortalSystemThemeBackend::PortalSystemThemeBackend(int readTimeoutMs, QObject* parent)
    : SystemThemeBackend(parent)
    , m_readTimeoutMs(readTimeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    uint colorScheme = 0;
    if (!readColorScheme(&colorScheme))
        return;
    m_supported = true;
    // Any value but 1 counts as light, "no preference" included.
    m_darkTheme = colorScheme == preferDark;
    // A failed subscription only warns: the theme just read stays valid and supported, but later
    // changes go unnoticed.
    if (!bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                     this, SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        qWarning() << "Unable to follow the system theme:" << bus.lastError().message();
}

bool PortalSystemThemeBackend::colorSchemeFromVariant(const QVariant& value, uint* colorScheme)
{
    QVariant inner = value;
    // Two levels at most: the older Read method wraps the value once more.
    for (int level = 0; level < 2 && inner.metaType() == QMetaType::fromType<QDBusVariant>();
         ++level)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The number must convert and no wrapper may be left: 1 inside two variants passes, inside
    // three it fails. On failure *colorScheme is left untouched.
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    if (!ok || inner.metaType() == QMetaType::fromType<QDBusVariant>())
        return false;
    *colorScheme = scheme;
    return true;
}

bool PortalSystemThemeBackend::readColorScheme(uint* colorScheme)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QDBusMessage reply = callSettings(QStringLiteral("ReadOne"), m_readTimeoutMs);
    // Portals before version 2 know only Read.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
        // Both calls share one time budget: with 300 ms, a ReadOne refused after 120 ms leaves 180
        // ms for Read.
        const int remainingMs = m_readTimeoutMs - int(elapsed.elapsed());
        if (remainingMs <= 0)
            return false;
        reply = callSettings(QStringLiteral("Read"), remainingMs);
    }
    // Other errors of ReadOne, a timeout among them, end here without a second call.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return colorSchemeFromVariant(reply.arguments().constFirst(), colorScheme);
}

void PortalSystemThemeBackend::onSettingChanged(const QString& nameSpace, const QString& key,
                                                const QDBusVariant& value)
{
    // The portal sends this signal for its other settings too.
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    uint colorScheme = 0;
    // The slot receives the value already unpacked to one QDBusVariant, so it is put back into a
    // QVariant for the shared decoder.
    if (!colorSchemeFromVariant(QVariant::fromValue(value), &colorScheme))
        return;
    // Set before the signal, so a receiver asking isDarkTheme() gets the new theme.
    m_darkTheme = colorScheme == preferDark;
    emit darkThemeReported(m_darkTheme);
}

} // namespace widget_kit_impl

#include "moc_portal_system_theme_backend.cpp"
