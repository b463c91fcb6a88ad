#pragma once

#include <QtGlobal>

class QNetworkReply;

namespace ReplyBodyLimit {

// For replies read without a NetworkReplyHandler (which has its own maximum).
// Aborts the reply, with a critical log, as soon as its body is known to exceed
// `maxBytes`: by its announced length or by what has arrived. The reply then
// finishes with OperationCanceledError, so a broken or hostile server cannot
// make the program hold its whole answer in memory.
void watch(QNetworkReply* reply, qint64 maxBytes);
// Whether `watch` aborted the reply for its size.
bool wasAbandoned(const QNetworkReply* reply);

} // namespace ReplyBodyLimit
