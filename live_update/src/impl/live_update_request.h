#pragma once

#include <QtGlobal>

class LiveUpdateConfig;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QString;
class QUrl;

namespace live_update_impl {

// A GET request for `command` below the config's server path, with exactly one
// "/" between them, "target-platform" as its first query item and the headers
// "Connection: close" and "Pragma: no-cache". A server path that is refused
// (see isAcceptedServerPath) gives a request without a URL, which fails at once.
QNetworkRequest createLiveUpdateRequest(const LiveUpdateConfig& config, const QString& command);

// Appends one item to the URL's query, the name and the value percent-encoded
// on their own, so that "&", "=", ";", "+" and "%" in a value stay its text.
void addQueryItem(const QString& name, const QString& value, QUrl* url);

// The same on the request's URL.
void addQueryItem(const QString& name, const QString& value, QNetworkRequest* request);

// Sends the GET; a reply whose body grows past `maxReplyBodyBytes` is aborted.
QNetworkReply* sendLiveUpdateRequest(QNetworkAccessManager* networkAccessManager,
                                     const QNetworkRequest& request, qint64 maxReplyBodyBytes);

// An https URL with a host; an http one only when it is the very path that the
// test-case override "live_update/liveUpdateServerPath" sets.
bool isAcceptedServerPath(const QString& serverPath);

} // namespace live_update_impl
