/*
 * Turns a network reply into one recorded outcome, whichever comes first: the reply's end or the
 * deadline. onFinished() and onTimeoutTimer() both end in finish(), which stores the result and
 * then emits the signal. From then on m_isFinished makes a late call to either return at once.
 */
#include "web_api_response_job.h"

#include "reply_body_limit.h"
#include "time/clock.h"
#include "web_api_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>

WebApiResponseJob::WebApiResponseJob(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
    , m_deadline(Clock::monotonicMillis() + timeoutMillis)
    , m_timeoutTimer(new QTimer(this))
{
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &WebApiResponseJob::onTimeoutTimer);
    m_timeoutTimer->start(int(timeoutMillis));
    connect(reply, &QNetworkReply::finished, this, &WebApiResponseJob::onFinished);
}

void WebApiResponseJob::onFinished()
{
    // m_reply is also null when the reply was destroyed before it finished.
    if (m_isFinished || !m_reply)
        return;
    // A reply cut off for its size would otherwise read as cancelled.
    if (ReplyBodyLimit::wasAbandoned(m_reply)) {
        finish(QNetworkReply::UnknownContentError, WebApiTexts::replyTooLarge());
        return;
    }
    // Read for failures as well, since the error description is in the body, and before finish()
    // lets go of the reply.
    m_data = m_reply->readAll();
    const QNetworkReply::NetworkError error = m_reply->error();
    QString errorText;
    if (error != QNetworkReply::NoError) {
        // A body that is not a JSON object, such as an HTML page, gives an empty object and so
        // falls back to Qt's text.
        const QJsonObject object = QJsonDocument::fromJson(m_data).object();
        if (!object.isEmpty() && object.contains(QLatin1String("errorDescription")))
            errorText = object.value(QLatin1String("errorDescription")).toString();
        else
            errorText = m_reply->errorString();
    }
    finish(error, errorText);
}

void WebApiResponseJob::onTimeoutTimer()
{
    if (m_isFinished)
        return;
    // The timer only wakes us; the deadline is read from the monotonic clock.
    const qint64 remaining = m_deadline - Clock::monotonicMillis();
    if (remaining > 0) {
        // Woken after 29999 ms, the job waits for the remaining 1 ms instead of failing early.
        m_timeoutTimer->start(int(std::min(remaining, timeoutMillis)));
        return;
    }
    if (m_reply) {
        // Must come before abort(), which emits the reply's finished() at once: onFinished() would
        // then record a cancelled request instead of the timeout.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    finish(QNetworkReply::TimeoutError, WebApiTexts::requestTimedOut());
}

void WebApiResponseJob::finish(QNetworkReply::NetworkError error, const QString& errorText)
{
    // Everything is stored before the signal, so a listener can read the whole outcome from its
    // slot.
    m_isFinished = true;
    m_error = error;
    m_errorText = errorText;
    m_reply = nullptr;
    m_timeoutTimer->stop();
    emit finished();
}

#include "moc_web_api_response_job.cpp"
