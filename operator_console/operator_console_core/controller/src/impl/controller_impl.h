#pragma once

#include "controller.h"
#include "room_translation_settings.h"
#include "web_api_request_factory.h"

#include "misc/idle_detector.h"

#include <QHash>
#include <QPointer>

#include <memory>
#include <optional>

class Args;
class ModelEvent;
class Network;
class Room;

namespace controller_impl {

class OperatorAuthenticationWatcher;
class OperatorPresenceManager;
class SyncManager;
class UndeliveredCommandReporter;

class ControllerImpl : public Controller
{
    Q_OBJECT

public:
    // What tests replace: the idle detector's facts and the web-API requests.
    struct Seams
    {
        std::optional<IdleDetector::Sources> idleSources;
        std::unique_ptr<WebApiRequestFactory> webApi;
    };

    ControllerImpl(ControllerNeeds* needs, QObject* parent, Seams seams = {});
    ~ControllerImpl() override;

    void changeMyPresenceStatus(bool away) override;
    void onSyncEvent(const QList<qint64>& roomIds) override;
    void sendTextMessageToChatServer(const QString& text, qint64 roomId) override;
    void sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId,
                                                qint64 textMessageId) override;
    void notifyTyping(qint64 roomId) override;
    void acceptVisitorCall(qint64 roomId) override;
    void leaveRoom(qint64 roomId) override;
    void sendInvitation(qint64 operatorSessionId, qint64 roomId) override;
    void sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) override;
    void sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                       const QString& languageCode) override;

    ControllerAsyncJob* createCannedResponse(const QString& title, const QString& text) override;
    ControllerAsyncJob* deleteCannedResponse(const QString& cannedResponseIdHash) override;
    ControllerAsyncJob* updateCannedResponse(const QString& cannedResponseIdHash,
                                             const QString& title, const QString& text) override;
    ControllerAsyncJob* blockIpAddress(const QString& ipAddress,
                                       const QString& description) override;
    ControllerAsyncJob* unblockIpAddress(const QString& ipAddress) override;

    // Longer texts are cut to this many UTF-16 units (one fewer rather than
    // half a surrogate pair).
    static constexpr qsizetype maxTextMessageLength = 20000;
    // The service's own test account may not send invitations.
    static const QString& testAccountCompanyLogin();

private:
    void sendTextMessageToRoom(const QString& text, Room* room);
    void send(const QString& command, const Args& args);
    ControllerAsyncJob* startWebApiJob(const WebApiRequest& request);
    WebApiLogin webApiLogin() const;
    void onModelEvent(const ModelEvent& event);

    ControllerNeeds* m_needs;
    OperatorAuthenticationWatcher* m_operatorAuthenticationWatcher;
    OperatorPresenceManager* m_operatorPresenceManager;
    SyncManager* m_syncManager;
    std::unique_ptr<WebApiRequestFactory> m_webApi;
    std::unique_ptr<UndeliveredCommandReporter> m_undeliveredCommandReporter;
    // Told to forget the reporter when the controller goes, if still there.
    QPointer<Network> m_reportingNetwork;
    // What was last asked of a room's translation, until the room's next
    // settings arrive: a change is measured against it, not against the
    // settings the answer will replace.
    QHash<qint64, RoomTranslationSettings> m_requestedTranslationSettings;
};

} // namespace controller_impl
