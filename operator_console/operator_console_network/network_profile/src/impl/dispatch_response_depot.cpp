/*
 * Merges the answers of several dispatchers into one held response and publishes it after a short
 * wait. Each parsed answer is compared with the held one by serial version id, then by type, and
 * replaces it or is dropped; either way it counts towards the flush timer. flush() emits the held
 * response even if the cycle brought nothing newer, which is what lets the poller schedule its
 * next cycle after answers that changed nothing.
 */
#include "impl/dispatch_response_depot.h"

#include "impl/dispatch_response_factory.h"

#include <QDebug>
#include <QTimer>

namespace network_profile_impl {

DispatchResponseDepot::DispatchResponseDepot(QObject* parent)
    : QObject(parent)
    , m_flushTimer(new QTimer(this))
{
    m_flushTimer->setSingleShot(true);
    connect(m_flushTimer, &QTimer::timeout, this, &DispatchResponseDepot::flush);
}

DispatchResponseDepot::~DispatchResponseDepot() = default;

void DispatchResponseDepot::onDispatchResponseXml(const QString& dispatchResponseXml,
                                                  const QString& accountName)
{
    std::unique_ptr<DispatchResponse> response =
        DispatchResponseFactory::createDispatchResponse(dispatchResponseXml, accountName);
    if (!response) {
        qCritical().noquote() << "DispatchResponseFactory::createDispatchResponse(..) failed; "
                                 "dispatchResponseXmlStr=[pre]" +
                                     dispatchResponseXml + "[/pre]";
        return;
    }
    qDebug().noquote() << "serialVersionId=" + QString::number(response->m_serialVersionId);
    if (isDispatchResponseUpdateRequired(response.get()))
        m_dispatchResponse = std::move(response);

    // Ignored answers count as well, but unparsable ones have already returned above.
    ++m_responseCount;
    // Starting a running timer restarts it. With answers at 0, 0.1 and 0.2 s the flush is first
    // due at 5 s, then moved to 2.2 s by the third; the second and fourth leave the timer alone.
    if (m_responseCount == 1) {
        m_flushTimer->start(firstAnswerFlushMillis);
    } else if (m_responseCount == 3) {
        m_flushTimer->start(thirdAnswerFlushMillis);
    } else if (m_responseCount >= 5) {
        // A zero timeout flushes from the event loop, after this call has returned to the getter's
        // signal.
        m_flushTimer->start(0);
        m_responseCount = 0;
    }
}

bool DispatchResponseDepot::isDispatchResponseUpdateRequired(
    const DispatchResponse* newDispatchResponse) const
{
    const int newSerial = newDispatchResponse->m_serialVersionId;
    if (!m_dispatchResponse) {
        qDebug().noquote() << "DispatchResponse ACCEPTED because current m_dispatchResponse == "
                              "nullptr; serialVersionId=" +
                                  QString::number(newSerial) + ".";
        return true;
    }
    const int oldSerial = m_dispatchResponse->m_serialVersionId;
    if (newSerial < oldSerial) {
        qDebug().noquote() << "DispatchResponse IGNORED because (old serial-version-id > new "
                              "serial-version-id): " +
                                  QString::number(oldSerial) + " > " + QString::number(newSerial) +
                                  ".";
        return false;
    }
    if (newSerial > oldSerial) {
        qDebug().noquote() << "DispatchResponse ACCEPTED because (old serial-version-id < new "
                              "serial-version-id): " +
                                  QString::number(oldSerial) + " < " + QString::number(newSerial) +
                                  ".";
        return true;
    }
    // The held object stays, with its own time to live, when the same version arrives from a
    // second dispatcher.
    if (newDispatchResponse->m_type == m_dispatchResponse->m_type) {
        qDebug() << "DispatchResponse IGNORED because serial-version-id and type are the same as "
                    "in previous DispatchResponse.";
        return false;
    }
    // With a profile of serial 7 held, "not modified" for serial 7 only confirms it. Accepting it
    // would replace the server list with a response that has none.
    if (newDispatchResponse->m_type == DispatchResponse::TypeNotModifiedConfig) {
        qDebug() << "DispatchResponse IGNORED because because it's type is TypeNotModifiedConfig.";
        return false;
    }
    // What is left is one serial with two types. A profile displaces a held response of another
    // type, but an unavailable error does not displace anything of the same serial.
    qCritical() << "newDispatchResponse has a different type, but the same serial-version-id";
    if (newDispatchResponse->m_type == DispatchResponse::TypeNetworkProfileConfig) {
        qDebug() << "DispatchResponse ACCEPTED because it's type is TypeNetworkProfileConfig.";
        return true;
    }
    return false;
}

void DispatchResponseDepot::flush()
{
    // The next answer counts as the first again and gets the full wait.
    m_responseCount = 0;
    if (!m_dispatchResponse) {
        qCritical() << "m_dispatchResponse == nullptr";
        return;
    }
    // Sent before the typed signal, so the poll timer is already restarted when the receivers of
    // the profile or the error run.
    emit dispatchResponseUpdated();
    const DispatchResponse* held = m_dispatchResponse.get();
    // The casts below rely on m_type matching the concrete class that the factory created.
    switch (held->m_type) {
    case DispatchResponse::TypeNetworkProfileConfig:
        emit networkProfileConfigUpdated(static_cast<const NetworkProfileConfig*>(held));
        return;
    case DispatchResponse::TypeServerUnavailableErrorConfig:
        emit serverUnavailableError(static_cast<const ServerUnavailableErrorConfig*>(held));
        return;
    case DispatchResponse::TypeNotModifiedConfig:
        qCritical() << "Must never enter here";
        return;
    }
    qCritical().noquote() << "Unexpected DispatchResponse type:" << QString::number(held->m_type);
}

} // namespace network_profile_impl

#include "moc_dispatch_response_depot.cpp"
