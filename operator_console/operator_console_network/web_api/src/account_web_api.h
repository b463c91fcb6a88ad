#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <utility>

class QNetworkAccessManager;
class WebApiResponseJob;

// What the clients of the account web API share: the login data every request
// carries, their own access manager, and the one way a request is sent. The
// password is hashed for each request and never logged.
class AccountWebApi : public QObject
{
    Q_OBJECT

public:
    // The host (with an optional ":port") requests go to: the test-case value
    // "account_web_api/host" when set, else the application's setting, else the
    // built-in host.
    static QString host();
    // The application's setting; empty falls back to the built-in host.
    static void setConfiguredHost(const QString& host);

    // The largest reply body read; the service answers with small JSON objects.
    static constexpr qint64 maxReplyBodyBytes = 1024 * 1024;

protected:
    AccountWebApi(const QString& companyLogin, const QString& operatorLogin,
                  const QString& operatorPassword, QObject* parent);

    using FormFields = QList<std::pair<QString, QString>>;
    // Posts the login fields and then `fields` to "https://" + host() + `path`.
    // `path` holds "%1" (company login), "%2" (operator login) and, where
    // `pathId` is not null, "%3" (it), each filled in once as one encoded segment.
    WebApiResponseJob* post(const QString& path, const QString& pathId, const FormFields& fields);
    // A new item: "params" from the members, "human-readable-json" "false", "method" "post".
    WebApiResponseJob* postNewItem(const QString& path, const FormFields& paramsMembers);
    // The members as an indented JSON object, for a "params" field.
    static QString jsonParams(const FormFields& members);

    QString m_companyLogin;
    // Lower case.
    QString m_operatorLogin;
    QString m_operatorPassword;
    QNetworkAccessManager* m_networkAccessManager;
};
