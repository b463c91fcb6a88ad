/*
 * Asks the service which version it offers and turns the text answer into a single done() signal.
 * start() builds and sends the request; when the reply finishes, the handler rules out a network
 * error, an oversized body and an empty one before it gives the text to parse(). That splits the
 * lines into pairs and leaves the judgement of the values to LiveUpdateInfo. An instance serves
 * one request only, and the finished reply is also what triggers its deletion.
 */
#include "impl/live_update_info_getter.h"

#include "impl/live_update_request.h"
#include "internationalization/tr.h"
#include "logged_network_access_manager.h"
#include "network_log_util.h"
#include "prime/string_to_string_serial_map.h"
#include "tokenizers/string_tokenizer.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace live_update_impl {

namespace {

// One counter for the whole process, counted whether or not a request succeeds.
int s_lastRequestSerialId = 0;

} // namespace

LiveUpdateInfoGetter::LiveUpdateInfoGetter(const LiveUpdateConfig& config, bool isManualCheck,
                                           QNetworkAccessManager* networkAccessManager,
                                           QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_isManualCheck(isManualCheck)
    , m_networkAccessManager(networkAccessManager)
{
    // Lets done() carry its argument through a queued connection as well.
    qRegisterMetaType<LiveUpdateInfo>();
}

LiveUpdateInfoGetter::~LiveUpdateInfoGetter()
{
    // Still set only when the object goes before its answer, for example together with its parent.
    // Disconnecting first keeps the reply from calling into an object being destroyed. If the
    // reply was deleted earlier, the QPointer is already null.
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        m_networkReply->deleteLater();
    }
}

void LiveUpdateInfoGetter::start()
{
    // There is room for one reply: a second request would overwrite the pointer, and the
    // destructor could no longer release the first.
    if (m_started) {
        qCritical() << "LiveUpdateInfoGetter::start called twice";
        return;
    }
    m_started = true;
    QNetworkRequest request = createLiveUpdateRequest(m_config, QStringLiteral("get-update-info"));
    addQueryItem(QStringLiteral("version"), m_config.applicationVersion.toShortString(), &request);
    addQueryItem(QStringLiteral("is-manual-check"),
                 m_isManualCheck ? QStringLiteral("true") : QStringLiteral("false"), &request);
    for (auto it = m_config.extraQueryItems.cbegin(); it != m_config.extraQueryItems.cend(); ++it)
        addQueryItem(it.key(), it.value(), &request);
    // Incremented before use, so the first request of the process carries 1.
    addQueryItem(QStringLiteral("request-serial-id"), QString::number(++s_lastRequestSerialId),
                 &request);
    addQueryItem(QStringLiteral("display-language"), Tr::toLanguageCode(Tr::currentLanguageId()),
                 &request);
    LoggedNetworkAccessManager::assignNetworkRequestId(request);

    m_networkReply = sendLiveUpdateRequest(m_networkAccessManager, request, maxReplyBodyBytes);
    connect(m_networkReply, &QNetworkReply::finished, this,
            &LiveUpdateInfoGetter::onNetworkReplyFinished);
}

void LiveUpdateInfoGetter::onNetworkReplyFinished()
{
    // Deletion waits for the event loop, so the object stays valid while done() is emitted below.
    // Asking for it first covers every early return.
    deleteLater();
    QNetworkReply* reply = m_networkReply;
    // From here on the reply belongs to this function, and the destructor leaves it alone.
    m_networkReply = nullptr;
    if (!reply)
        return;
    // Deferred too: the reply is the sender of the signal being handled, and its body is still to
    // be read.
    reply->deleteLater();

    // The size guard cannot stop an answer that arrived whole at once.
    const QByteArray body = reply->error() == QNetworkReply::NoError
                                ? reply->read(maxReplyBodyBytes + 1)
                                : QByteArray();
    // The read asks for one byte more than allowed: 65536 bytes pass, while a 65537th shows that
    // the answer is too long without the rest being read.
    if (body.size() > maxReplyBodyBytes) {
        qCritical() << "Update info response larger than" << maxReplyBodyBytes << "bytes ignored";
        emit done(true, LiveUpdateInfo());
        return;
    }
    // Two cases meet here: a failed request, whose body was left empty above, and a successful one
    // that brought no content.
    if (body.isEmpty()) {
        qCritical().noquote() << NetworkLogUtil::toString(reply);
        emit done(true, LiveUpdateInfo());
        return;
    }
    const QString text = QString::fromUtf8(body);
    qDebug().noquote() << QStringLiteral("Received Live Update response:\r\n[pre]") + text +
                              QStringLiteral("[/pre]");
    LiveUpdateInfo info;
    if (!parse(text, &info)) {
        qCritical().noquote() << QStringLiteral(
                                     "Cannot parse update info response data:\r\n[pre]") +
                                     text + QStringLiteral("[/pre]");
        emit done(true, LiveUpdateInfo());
        return;
    }
    emit done(false, info);
}

bool LiveUpdateInfoGetter::parse(const QString& responseData, LiveUpdateInfo* liveUpdateInfo)
{
    StringToStringSerialMap params;
    StringTokenizer lines(responseData, '*', QStringLiteral("\r*\n"), false);
    QString line;
    while (lines.nextToken(line)) {
        line = line.trimmed();
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // One line without a colon refuses the whole answer. For "Size: 120" the colon is at 4,
        // which gives the key "Size" and, after trimming, the value "120".
        if (colon < 0) {
            qCritical().noquote() << QStringLiteral("Invalid responseData:\r\n[pre]") +
                                         responseData + QStringLiteral("[/pre]");
            return false;
        }
        // Only the first ":" splits: a value may be an address with its scheme.
        params.setString(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    // Only the keys it needs are looked up, so additional ones in the answer do no harm.
    LiveUpdateInfo info;
    if (!info.parse(params)) {
        qCritical().noquote() << QStringLiteral("Invalid responseData:") + responseData;
        return false;
    }
    *liveUpdateInfo = info;
    return true;
}

} // namespace live_update_impl

#include "moc_live_update_info_getter.cpp"
