/*
 * Reads the display language from the configuration once at construction and makes it current, so
 * this object must exist before the first translated text is asked for. Later changes are only
 * compared and answered with a dialog; the current language id is not touched here.
 */
#include "impl/display_language_manager.h"

#include "impl/restart_for_new_display_language_dialog.h"

#include "common_config.h"
#include "config.h"

#include "config_updated_event.h"
#include "internationalization/tr.h"
#include "tool_widget/tool_widget.h"

#include <QApplication>

namespace operator_console_app_impl {

DisplayLanguageManager::DisplayLanguageManager(QObject* parent)
    : QObject(parent)
{
    Tr::setCurrentLanguageId(CommonConfig::getFrom(Config::instance()).m_displayLanguage);
    connect(Config::instance(), &ApplicationConfig::configUpdated, this,
            &DisplayLanguageManager::onConfigUpdated);
}

void DisplayLanguageManager::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (CommonConfig::getFrom(event.oldConfigSections()).m_displayLanguage ==
        CommonConfig::getFrom(event.newConfigSections()).m_displayLanguage)
        return;
    // Without a window to ask over, the language waits for the next start.
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    // The active window becomes the dialog's parent, so the dialog cannot outlive it.
    ToolWidget::open(new RestartForNewDisplayLanguageDialog(window), window, ToolWidgetParams());
}

} // namespace operator_console_app_impl
