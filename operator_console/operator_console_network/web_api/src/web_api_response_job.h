#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;

// One request to the account web API in flight. It records the outcome when
// the reply finishes and never reads the reply afterwards; a request without an
// answer for 30 s (monotonic time) fails with TimeoutError.
class WebApiResponseJob : public QObject
{
    Q_OBJECT

public:
    // The reply is not owned: it belongs to the API object's access manager.
    WebApiResponseJob(QNetworkReply* reply, QObject* parent);

    bool isFinished() const { return m_isFinished; }
    // NoError while running and after success.
    QNetworkReply::NetworkError error() const { return m_error; }
    // The service's "errorDescription" when a failed reply carries one, else Qt's
    // error text; empty after success. Plain text. A reply abandoned for its size
    // fails with UnknownContentError and says it was too large.
    QString errorText() const { return m_errorText; }
    QByteArray data() const { return m_data; }

    static constexpr qint64 timeoutMillis = 30000;

signals:
    // Once, after the outcome is recorded.
    void finished();

private slots:
    void onFinished();
    void onTimeoutTimer();

private:
    void finish(QNetworkReply::NetworkError error, const QString& errorText);

    QPointer<QNetworkReply> m_reply;
    QByteArray m_data;
    QString m_errorText;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    bool m_isFinished = false;
    qint64 m_deadline;
    QTimer* m_timeoutTimer;
};
