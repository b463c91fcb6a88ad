#pragma once

#include <QString>

// Through which channel this build is distributed. The desktop program is
// always distributed on the web.
class DistributionChannel
{
public:
    enum ChannelType
    {
        Web = 0,
        AppStore = 1,
        GooglePlay = 2,
    };

    static ChannelType channelType();
    static QString channelName();
    static bool isWeb();
    static bool isAppStore();
};
