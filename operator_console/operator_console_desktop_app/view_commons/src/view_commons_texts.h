/*
 * Gives views one static getter per shared text, so no object is needed to ask for a caption. The
 * getters return references to strings in the language current at the call, so a view that must
 * follow a language change has to ask again rather than keep a copy.
 */
#pragma once

#include <QString>

// Captions and status texts that several views share, in the current display
// language.
class ViewCommonsTexts
{
public:
    static const QString& authenticating();
    static const QString& away();
    static const QString& cancel();
    static const QString& cancelLogin();
    static const QString& chats();
    static const QString& choosingServer();
    static const QString& connecting();
    static const QString& dateAndTime();
    static const QString& details();
    static const QString& events();
    static const QString& information();
    static const QString& location();
    static const QString& login();
    static const QString& logout();
    static const QString& offline();
    static const QString& online();
    static const QString& options();
    static const QString& optionsEllipsis();
    static const QString& reconnecting();
    static const QString& team();
    static const QString& visitors();
};
