#pragma once

#include "impl/system_theme_backend.h"

#include <QString>

class QDBusVariant;
class QVariant;

namespace widget_kit_impl {

// The freedesktop portal's "org.freedesktop.appearance" "color-scheme" on the
// session bus: read once at construction, then followed through the portal's
// SettingChanged signal, which the bus delivers on this object's thread.
// Unsupported when there is no session bus or no portal answers in time.
class PortalSystemThemeBackend : public SystemThemeBackend
{
    Q_OBJECT

public:
    // Asked during start-up, so it must not hold the program up for long.
    static constexpr int ReadTimeoutMs = 300;

    // Tests on a busy machine give their own portal more time.
    explicit PortalSystemThemeBackend(int readTimeoutMs = ReadTimeoutMs, QObject* parent = nullptr);

    bool isSupported() const override { return m_supported; }
    bool isDarkTheme() const override { return m_darkTheme; }

    // The portal's "color-scheme" value (1: prefer dark, 2: prefer light,
    // 0: no preference) inside one variant (ReadOne, SettingChanged) or two (Read).
    static bool colorSchemeFromVariant(const QVariant& value, uint* colorScheme);

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    bool readColorScheme(uint* colorScheme);

    int m_readTimeoutMs;
    bool m_supported = false;
    bool m_darkTheme = false;
};

} // namespace widget_kit_impl
