/*
 * Reports a fixed distribution channel, determined once and then reused. The name and the yes/no
 * queries all go through channelType(), so they cannot disagree.
 */
#include "misc/distribution_channel.h"

#include <QDebug>

namespace {

DistributionChannel::ChannelType computeChannelType()
{
    return DistributionChannel::Web;
}

QString nameOf(DistributionChannel::ChannelType type)
{
    // Without a default label, compilers can warn about an enumerator that has no name here. A
    // value outside the enum falls through to the log line.
    switch (type) {
    case DistributionChannel::Web:
        return QStringLiteral("Web");
    case DistributionChannel::AppStore:
        return QStringLiteral("AppStore");
    case DistributionChannel::GooglePlay:
        return QStringLiteral("GooglePlay");
    }
    qCritical() << "Unprocessed DistributionChannel::ChannelType:" << int(type);
    return {};
}

} // namespace

DistributionChannel::ChannelType DistributionChannel::channelType()
{
    static const ChannelType type = computeChannelType();
    return type;
}

QString DistributionChannel::channelName()
{
    return nameOf(channelType());
}

bool DistributionChannel::isWeb()
{
    return channelType() == Web;
}

bool DistributionChannel::isAppStore()
{
    return channelType() == AppStore;
}
