#pragma once

#include <QString>

namespace operator_console_app_impl {

// The application shell's texts (global actions, the restart prompt, the
// already-running box), in the current display language.
class OperatorConsoleAppTexts
{
public:
    static const QString& applicationRestartRequired();
    static const QString& close();
    static const QString& exit();
    static const QString& faq();
    static const QString& faqShortcuts();
    static const QString& homePage();
    static const QString& languageSettingsAppliedAfterRestart();
    static const QString& onlineUserManual();
    static const QString& openProfileManager();
    static const QString& openLogViewer();
    static const QString& operatorConsoleAlreadyRunning();
    static const QString& prices();
    static const QString& newProfileHint();
    static const QString& profileManager();
    static const QString& productTitle();
    static const QString& noRestartLater();
    // Ends in a blank in English and French.
    static const QString& yesRestartNow();
    // The crash simulations are diagnostic tools: English only.
    static const QString& simulateAssertFailure();
    static const QString& simulateDivisionByZero();
    static const QString& simulateFatalError();
    // One text naming the language in several languages, so that anybody finds the menu.
    static const QString& language();
    static const QString& severalProfilesHint();
    static const QString& cannotRunMoreThanOneInstance();
};

} // namespace operator_console_app_impl
