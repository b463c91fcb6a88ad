/*
 * Sends the form requests of the derived clients to the account service. post() is the one way
 * out: it puts the login fields before the caller's, fills the path, asks host() for the target,
 * limits the reply's size and wraps the reply in a job that reports the outcome. The host is
 * looked up for each request, so a changed setting applies from the next one on.
 */
#include "account_web_api.h"

#include "built_in_hosts.h"
#include "ca_ready_network_access_manager.h"
#include "reply_body_limit.h"
#include "test_case/test_case_config.h"
#include "url_query_builder.h"
#include "web_api_response_job.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// One value for the whole process, shared by all clients.
QString s_configuredHost;

// Encodes "/" too, so a value stays one path segment: "Acme Ltd/2" becomes "Acme%20Ltd%2F2". The
// result is pure ASCII, so Latin-1 loses nothing.
QString pathSegment(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

AccountWebApi::AccountWebApi(const QString& companyLogin, const QString& operatorLogin,
                             const QString& operatorPassword, QObject* parent)
    : QObject(parent)
    , m_companyLogin(companyLogin)
    , m_operatorLogin(operatorLogin.toLower())
    , m_operatorPassword(operatorPassword)
    , m_networkAccessManager(new CaReadyNetworkAccessManager(this))
{}

QString AccountWebApi::host()
{
    const QString overridden =
        TestCaseConfig::instance()->value(QStringLiteral("account_web_api/host"), QString());
    if (!overridden.isEmpty())
        return overridden;
    if (!s_configuredHost.isEmpty())
        return s_configuredHost;
    return BuiltInHosts::accountWebApiHost;
}

void AccountWebApi::setConfiguredHost(const QString& host)
{
    s_configuredHost = host;
}

WebApiResponseJob* AccountWebApi::postNewItem(const QString& path, const FormFields& paramsMembers)
{
    return post(path, QString(),
                {{QStringLiteral("params"), jsonParams(paramsMembers)},
                 {QStringLiteral("human-readable-json"), QStringLiteral("false")},
                 {QStringLiteral("method"), QStringLiteral("post")}});
}

QString AccountWebApi::jsonParams(const FormFields& members)
{
    // An object holds one value per name, so a repeated name would keep its last value.
    QJsonObject object;
    for (const auto& [name, value] : members)
        object.insert(name, value);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// The choice of placeholders tests `pathId` for null, not for empty: an empty id still fills "%3".
WebApiResponseJob* AccountWebApi::post(const QString& path, const QString& pathId,
                                       const FormFields& fields)
{
    // Each value encoded on its own, so "+" and a typed "%2B" arrive as written.
    UrlQueryBuilder form;
    form.add(QStringLiteral("companyLogin"), m_companyLogin);
    form.add(QStringLiteral("operatorLogin"), m_operatorLogin);
    // The MD5 of the password's UTF-8 bytes as 32 lower-case hex digits; the password itself is
    // not put into the form.
    form.add(QStringLiteral("operatorPasswordMd5Hash"),
             QString::fromLatin1(
                 QCryptographicHash::hash(m_operatorPassword.toUtf8(), QCryptographicHash::Md5)
                     .toHex()));
    for (const auto& [name, value] : fields)
        form.add(name, value);

    // All placeholders in one pass, so a "%2" inside the company login stays text.
    const QString filledPath =
        pathId.isNull() ? path.arg(pathSegment(m_companyLogin), pathSegment(m_operatorLogin))
                        : path.arg(pathSegment(m_companyLogin), pathSegment(m_operatorLogin),
                                   pathSegment(pathId));
    QNetworkRequest request(QUrl(QStringLiteral("https://") + host() + filledPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = m_networkAccessManager->post(request, form.toEncoded());
    // The job asks ReplyBodyLimit about this reply when it finishes, so the watch has to be set
    // for each reply sent.
    ReplyBodyLimit::watch(reply, maxReplyBodyBytes);
    return new WebApiResponseJob(reply, this);
}

#include "moc_account_web_api.cpp"
