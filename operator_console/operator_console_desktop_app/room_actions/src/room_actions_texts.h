#pragma once

#include <QList>
#include <QString>

#include <functional>

// The room actions' and their boxes' texts, in the current display language.
// In the invitation texts both "%1" are the operator's nick name.
class RoomActionsTexts
{
public:
    static const QString& copyNickname();
    static const QString& copyLastMessage();
    static const QString& leaveThisRoom();
    static const QString& sendFile();
    static const QString& chooseFileToSend();
    static const QString& sendImageFromClipboard();
    static const QString& takeAScreenshot();
    static const QString& hideImagePreviews();
    static const QString& showImagePreviews();
    static const QString& inviteOperatorToCurrentRoom();
    static const QString& blockThisVisitorByIp();
    static const QString& optionDisabledForYou();
    static const QString& invite();
    static const QString& inviteNamedOperatorToCurrentRoom();
    static const QString& cannotInviteOperatorIsYou();
    static const QString& cannotInviteOperatorAlreadyInRoom();
    static const QString& cannotInviteOperatorIsOffline();
    static const QString& areYouSureYouWantToCloseThisRoom();
    static const QString& yes();
    static const QString& no();
    static const QString& blockThisVisitorsIpAddress();
    static const QString& ipAddress();
    static const QString& comment();
    static const QString& block();
    static const QString& cancel();
    static const QString& blockingVisitorByIp();
    static const QString& error();
    static const QString& close();

    // Every text above, for tests that walk them all.
    static QList<std::function<const QString&()>> all();
};
