#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTimer;

namespace network_profile_impl {

class DispatchResponse;
class NetworkProfileConfig;
class ServerUnavailableErrorConfig;

// Collects the dispatcher answers of a poll cycle, keeps the newest by serial
// version id and publishes it a few seconds after the first answer, so that one
// cycle gives one publication however many dispatchers answer.
class DispatchResponseDepot : public QObject
{
    Q_OBJECT

public:
    explicit DispatchResponseDepot(QObject* parent = nullptr);
    ~DispatchResponseDepot() override;

    // The held response, or nullptr before the first accepted answer.
    const DispatchResponse* dispatchResponse() const { return m_dispatchResponse.get(); }
    bool isDispatchResponseUpdateRequired(const DispatchResponse* newDispatchResponse) const;

    // Milliseconds until the first answer of a cycle is published, and after the
    // third; the fifth publishes at once.
    static constexpr int firstAnswerFlushMillis = 5000;
    static constexpr int thirdAnswerFlushMillis = 2000;

signals:
    // The pointers are the held response's: use them during the call only.
    void networkProfileConfigUpdated(const network_profile_impl::NetworkProfileConfig* config);
    void serverUnavailableError(const network_profile_impl::ServerUnavailableErrorConfig* config);
    void dispatchResponseUpdated();

public slots:
    void onDispatchResponseXml(const QString& dispatchResponseXml, const QString& accountName);
    void flush();

private:
    int m_responseCount = 0;
    std::unique_ptr<DispatchResponse> m_dispatchResponse;
    QTimer* m_flushTimer;
};

} // namespace network_profile_impl
