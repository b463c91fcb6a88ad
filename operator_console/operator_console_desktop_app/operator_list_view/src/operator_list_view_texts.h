/*
 * Gives each text of the operator list its own static function, grouped by where the text is
 * shown, so that a misspelt name fails to compile instead of showing a wrong label. The functions
 * return references; to fill in a name, a caller uses QString::arg(), which makes a new string and
 * leaves the shared one as it was.
 */
#pragma once

#include <QString>

// The operator list's texts, in the current display language. "%1" is an
// operator's nick name wherever it appears.
class OperatorListViewTexts
{
public:
    // Column headers.
    static const QString& status();
    static const QString& nickName();
    static const QString& fullName();
    static const QString& departments();
    static const QString& emailAddress();
    static const QString& rooms();

    // Header and tool bar menus.
    static const QString& ascendingOrder();
    static const QString& descendingOrder();
    static const QString& resizeColumnToContents();
    static const QString& hideColumn();
    static const QString& toolBar();

    // Options page.
    static const QString& operators();
    static const QString& general();
    static const QString& showToolBar();
    static const QString& hideOperatorsWhoAreOffline();
    static const QString& operatorListColumnsVisibility();
    static const QString& showStatusColumn();
    static const QString& showNicknameColumn();
    static const QString& showFullNameColumn();
    static const QString& showDepartmentColumn();
    static const QString& showEmailAddressColumn();
    static const QString& showRoomsColumn();

    // Call and mail actions.
    static const QString& call();
    static const QString& room();
    static const QString& callToOperator();
    static const QString& switchToPrivateRoomWithOperator();
    // Has no %1, since there is no operator to name.
    static const QString& cannotCallNoOperatorSelected();
    static const QString& cannotCallAlreadyInRoom();
    // Holds %1 twice; a single arg() call fills both.
    static const QString& cannotCallOfflineOperator();
    static const QString& cannotCallToYourself();
    static const QString& mailTo();
    static const QString& writeEMailTo();
    static const QString& selectAnOperatorFirst();
    static const QString& operatorDoesntHaveEmailAddress();

    // Invitation list.
    static const QString& invite();
    // Also without %1: it speaks of an operator in general.
    static const QString& inviteOperatorToCurrentRoom();
};
