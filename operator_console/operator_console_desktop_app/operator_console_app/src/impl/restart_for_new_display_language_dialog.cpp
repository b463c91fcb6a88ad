/*
 * Offers two buttons for a changed display language. The first switches the current language,
 * drops the options window and tells the application object to react; the second only closes the
 * box. The stored setting is read at the click, not when the box is built.
 */
#include "impl/restart_for_new_display_language_dialog.h"

#include "operator_console_app_texts.h"
#include "options_dialog.h"

#include "common_config.h"
#include "config.h"

#include "html_util/html_util.h"
#include "internationalization/tr.h"
#include "mbutton/m_button.h"
#include "widget_util/widget_util.h"

#include <QCoreApplication>

namespace operator_console_app_impl {

RestartForNewDisplayLanguageDialog::RestartForNewDisplayLanguageDialog(QWidget* parent)
    : MMessageBox(parent)
{
    setWindowTitle(OperatorConsoleAppTexts::applicationRestartRequired());
    setText(HtmlUtil::escape(OperatorConsoleAppTexts::languageSettingsAppliedAfterRestart()));
    m_restartNowButton = new MButton(OperatorConsoleAppTexts::yesRestartNow(), this);
    m_restartLaterButton = new MButton(OperatorConsoleAppTexts::noRestartLater(), this);
    setButtons({m_restartNowButton, m_restartLaterButton});

    // The box goes with its window, which the rebuild replaces.
    connect(m_restartNowButton, &MButton::clicked, this, [] {
        // Must come first, as texts fetched from here on should be in the new language.
        Tr::setCurrentLanguageId(CommonConfig::getFrom(Config::instance()).m_displayLanguage);
        // The next options window is built with texts in the new language.
        OptionsDialog::deleteInstance();
        // The method is looked up by name at run time, so it must stay invokable under exactly
        // this name; a mismatch shows only as a Qt warning.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "onDisplayLanguageChanged");
    });
    connect(m_restartLaterButton, &MButton::clicked, this, &QWidget::close);
    WidgetUtil::setFocusLater(m_restartNowButton);
}

} // namespace operator_console_app_impl
