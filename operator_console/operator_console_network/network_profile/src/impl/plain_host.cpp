/*
 * Tests a host by placing it between a fixed scheme and path, parsing the whole and requiring that
 * only the host was filled in. So "a/b" fails because the path becomes "/b/refer", and "a:81"
 * because a port appears.
 */
#include "impl/plain_host.h"

#include <QUrl>

namespace network_profile_impl {

bool isPlainHost(const QString& host)
{
    const QUrl url(QStringLiteral("http://") + host + QStringLiteral("/refer"), QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && url.port() == -1 &&
           url.path() == QLatin1String("/refer") && !url.hasQuery() && !url.hasFragment();
}

} // namespace network_profile_impl
