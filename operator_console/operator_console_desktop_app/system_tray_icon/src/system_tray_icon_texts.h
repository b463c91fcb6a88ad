#pragma once

#include <QString>

namespace system_tray_icon_impl {

// The tray icon's tool tip captions and menu texts in the current display
// language (English where it has none).
class SystemTrayIconTexts
{
public:
    static const QString& accountName();
    static const QString& operatorLogin();
    static const QString& status();
    static const QString& sslSecured();
    static const QString& myStatus();
};

} // namespace system_tray_icon_impl
