#pragma once

#include <QNetworkInformation>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QString>

#include "network_log_record.h"

class QAuthenticator;
class QNetworkRequest;
class QSslPreSharedKeyAuthenticator;
class QUrl;

// Printed forms of network objects for the log. Passwords and logins never appear
// in them: the URL's password is left out, and the values of the "commands",
// "accounts" and "connectionId" query items and of items named like a password
// are shown as "******".
namespace NetworkLogUtil {

// "NETWORK_ERROR: " and the reply's description; "nullptr" for none.
QString toString(QNetworkReply* reply);

QString describe(QNetworkReply* reply);
QString describe(const QNetworkRequest& request);
QString describe(const QNetworkProxy& proxy);
QString describe(const QSslError& error);
QString describe(const QList<QSslError>& errors);
QString describe(QAuthenticator* authenticator);
QString describe(QSslPreSharedKeyAuthenticator* authenticator);

// The URL's display form without its password and with the values of "commands",
// "accounts", "connectionId" and of items named like a password shown as "******".
QString maskedUrlText(const QUrl& url);

QString networkErrorName(QNetworkReply::NetworkError error);
QString proxyTypeName(QNetworkProxy::ProxyType type);
QString reachabilityName(QNetworkInformation::Reachability reachability);
QString sslErrorName(QSslError::SslError error);

// "HH:mm:ss:zzz - text" in local time.
QString toTimeString(const NetworkLogRecord& record);

} // namespace NetworkLogUtil
