#pragma once

#include <QString>

// The web API clients' texts, in the current display language.
class WebApiTexts
{
public:
    static const QString& requestTimedOut();
    static const QString& replyTooLarge();
};
