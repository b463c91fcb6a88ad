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
    // Taken by value: a string moved in becomes the frame's payload in place,
    // without a copy (a large message's frame holds megabytes).
    static NetworkUnit* prase(QString networkUnitString);
};

} // namespace network_core_impl
