#include "impl/password_keys.h"

namespace application_config_core_impl {

bool isPasswordKey(const QString& key)
{
    // The login section's operator password and the connection section's proxy password.
    return key == QLatin1String("m_szOperatorPassword") ||
           key == QLatin1String("m_proxyUserPasswd");
}

QString passwordMask()
{
    return QStringLiteral("******");
}

} // namespace application_config_core_impl
