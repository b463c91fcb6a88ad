#pragma once

#include <QString>

// The view context's texts, in the current display language.
class ViewContextTexts
{
public:
    static const QString& youMustBeLoggedIn();
    static const QString& optionDisabledForYou();
    static const QString& youCanEditThreeLatestTextMessages();
    static const QString& closeWithUndeliveredTexts();
};
