/*
 * Turns a stored number into a proxy source, casting it only after the switch has matched it to a
 * known enumerator.
 */
#include "network_proxy_settings_source.h"

#include <QDebug>

NetworkProxySettingsSource NetworkProxySettingsSource::fromInt(int intValue)
{
    switch (intValue) {
    case UseSystemProxySettings:
    case DirectConnection:
    case UseCustomProxy:
        return Value(intValue);
    }
    qCritical() << "Unexpected intValue:" << intValue;
    return UseSystemProxySettings;
}
