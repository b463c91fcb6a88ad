#include "impl/maker_web_pages.h"

#include "built_in_hosts.h"

namespace core_actions_impl {

namespace {

QUrl page(QLatin1String host, QLatin1String path)
{
    return QUrl(QLatin1String("https://") + host + path);
}

} // namespace

QUrl MakerWebPages::homePage()
{
    return page(BuiltInHosts::websiteHost, QLatin1String("/"));
}

QUrl MakerWebPages::passwordRecoveryPage()
{
    return page(BuiltInHosts::webConsoleHost, QLatin1String("/password-recovery"));
}

QUrl MakerWebPages::chatAppsPage()
{
    static const QUrl url = page(BuiltInHosts::websiteHost, QLatin1String("/live-chat-apps"));
    return url;
}

QUrl MakerWebPages::supportChatPage()
{
    // The support team's chat page: one opaque segment the chat service gave it.
    return page(BuiltInHosts::supportChatHost, QLatin1String("/q7mx2kd9wv4rt8np3hz6cj1ybf"));
}

} // namespace core_actions_impl
