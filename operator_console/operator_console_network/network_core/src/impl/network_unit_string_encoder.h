#pragma once

#include <QString>

namespace network_core_impl {

// The character escapes of a unit string on the wire: a space is "-", "." and
// ASCII letters and digits stand for themselves, other code units below U+0100
// are "_XX" and all others "*XXXX".
class NetworkUnitStringEncoder
{
public:
    static QString encode(const QString& networkUnitString);
    // The encoded form appended to `out`, without a string of its own.
    static void appendEncoded(QStringView networkUnitString, QString& out);
    // Sets `*decoded` in any case. False when an escape is not followed by its
    // hexadecimal digits: the escape character is then dropped and the rest copied.
    static bool decode(const QString& encoded, QString* decoded);
    static bool decode(QStringView encoded, QString* decoded);
};

} // namespace network_core_impl
