#pragma once

#include <QString>

namespace network_profile_impl {

// Whether a text from outside can go into a URL as its host alone: a host name
// or an address, bringing no user information, port, path, query or fragment,
// and no empty label.
bool isPlainHost(const QString& host);

} // namespace network_profile_impl
