#pragma once

#include <QString>

// The configuration module's texts, in the current display language.
class ConfigTexts
{
public:
    // Display names of the notification events.
    static const QString& visitorCall();
    static const QString& operatorToOperatorCall();
    static const QString& userMessage();
    static const QString& systemMessage();
    static const QString& newVisitorEnteredTheSite();
    static const QString& operatorComesOnline();
    static const QString& operatorGoesOffline();
    static const QString& operatorGoesAway();

    // Messages about the sound folders at start; "%1" is a folder path.
    static const QString& soundDirectoryNotFound();
    static const QString& soundDirectoryNotFoundSoundsUnavailable();
    static const QString& reinstallingMayFixThisProblem();
    static const QString& cannotCreateTempDirectory();
    static const QString& criticalProblemApplicationWillBeTerminated();
};
