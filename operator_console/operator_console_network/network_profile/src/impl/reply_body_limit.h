#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace network_profile_impl {

// Dispatcher answers and probe replies are a few hundred bytes.
inline constexpr qint64 maxReplyBodyBytes = 1024 * 1024;

// Aborts the reply, with a critical log, as soon as its body is known to exceed
// `maxBytes`: by its announced length or by what has arrived. The reply then
// finishes with OperationCanceledError, so a broken or hostile server cannot
// make the program hold its whole answer in memory.
void limitReplyBody(QNetworkReply* reply, qint64 maxBytes = maxReplyBodyBytes);

} // namespace network_profile_impl
