#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ControllerAsyncJob;
class ControllerNeeds;

// The one object per profile through which the operator's actions reach the
// chat server. Each operation checks the model, refuses with a critical log
// line when the model does not allow the action, and otherwise sends one
// command; the server's events then change the model. The canned-response and
// blocked-address operations go to the account web API and answer with a job.
class Controller : public QObject
{
    Q_OBJECT

public:
    // The needs object becomes the controller's child.
    static Controller* create(ControllerNeeds* needs, QObject* parent);

    virtual void changeMyPresenceStatus(bool away) = 0;
    virtual void onSyncEvent(const QList<qint64>& roomIds) = 0;
    virtual void sendTextMessageToChatServer(const QString& text, qint64 roomId) = 0;
    virtual void sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId,
                                                        qint64 textMessageId) = 0;
    virtual void notifyTyping(qint64 roomId) = 0;
    virtual void acceptVisitorCall(qint64 roomId) = 0;
    virtual void leaveRoom(qint64 roomId) = 0;
    // The invited operator's session id comes first.
    virtual void sendInvitation(qint64 operatorSessionId, qint64 roomId) = 0;
    virtual void sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) = 0;
    virtual void sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                               const QString& languageCode) = 0;

    // Each job is a child of the controller until a caller takes it over.
    virtual ControllerAsyncJob* createCannedResponse(const QString& title, const QString& text) = 0;
    virtual ControllerAsyncJob* deleteCannedResponse(const QString& cannedResponseIdHash) = 0;
    virtual ControllerAsyncJob* updateCannedResponse(const QString& cannedResponseIdHash,
                                                     const QString& title, const QString& text) = 0;
    virtual ControllerAsyncJob* blockIpAddress(const QString& ipAddress,
                                               const QString& description) = 0;
    virtual ControllerAsyncJob* unblockIpAddress(const QString& ipAddress) = 0;

protected:
    explicit Controller(QObject* parent);
};
