#pragma once

class QNetworkReply;
class QString;
class QUrl;

namespace qtaux_network_impl {

// The URL's display form with its password removed and secret query values masked.
QString maskedUrlText(const QUrl& url);
// The reply's error string with the reply's URL in its masked form (Qt writes
// the whole URL into some error strings) and a long reason phrase cut short.
QString maskedErrorString(const QNetworkReply* reply);

} // namespace qtaux_network_impl
