#pragma once

#include <QString>

namespace network_core_impl {

class NetworkUnit;

// Reads a decoded unit string: data frame id, payload and checksum, separated
// by spaces. The checksum is checked before, by HttpChannelUtil::isChecksumOk.
class NetworkUnitStringPraser
{
public:
    // A new unit owned by the caller (a DataFrame for a data frame unit), or
    // null for a malformed string.
    static NetworkUnit* prase(const QString& networkUnitString);
};

} // namespace network_core_impl
