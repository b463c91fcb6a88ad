/*
 * Keeps a menu's language entries, the stored display language and the check mark in step. A click
 * only stores the setting; the mark moves when the configuration reports the change, so a language
 * stored from elsewhere reaches this menu the same way. Each action carries its language id as a
 * property, which both the click handler and the check pass read back.
 */
#include "impl/switch_display_language_action_group.h"

#include "common_config.h"
#include "config.h"
#include "regional_config.h"

#include "config_updated_event.h"

#include <QAction>
#include <QMenu>

namespace operator_console_app_impl {

namespace {

const char languageIdProperty[] = "LanguageId";

} // namespace

SwitchDisplayLanguageActionGroup::SwitchDisplayLanguageActionGroup(QMenu* menu)
    : QActionGroup(menu)
    , m_menu(menu)
{
    setExclusive(true);
    for (Tr::LanguageId id : RegionalConfig::supportedDisplayLanguages()) {
        QAction* action = m_menu->addAction(Tr::toLanguageName(id));
        action->setProperty(languageIdProperty, int(id));
        connect(action, &QAction::triggered, this,
                &SwitchDisplayLanguageActionGroup::onLanguageActionTriggered);
        addAction(action);
    }
    connect(Config::instance(), &ApplicationConfig::configUpdated, this,
            &SwitchDisplayLanguageActionGroup::onConfigUpdated);
    // configUpdated tells only of later changes, so the first mark is set here.
    updateChecks();
}

void SwitchDisplayLanguageActionGroup::updateChecks()
{
    const int current = int(CommonConfig::getFrom(Config::instance()).m_displayLanguage);
    for (QAction* action : actions()) {
        const bool isCurrent = action->property(languageIdProperty).toInt() == current;
        action->setCheckable(isCurrent);
        action->setChecked(isCurrent);
    }
}

void SwitchDisplayLanguageActionGroup::onLanguageActionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // The whole section is read and one field replaced, so the other common settings are saved
    // back with it.
    CommonConfig common = CommonConfig::getFrom(Config::instance());
    common.m_displayLanguage = Tr::LanguageId(action->property(languageIdProperty).toInt());
    common.saveTo(Config::instance());
}

void SwitchDisplayLanguageActionGroup::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    // Changes to other settings arrive here too; the marks are redone only when the language
    // differs.
    if (CommonConfig::getFrom(event.oldConfigSections()).m_displayLanguage !=
        CommonConfig::getFrom(event.newConfigSections()).m_displayLanguage)
        updateChecks();
}

} // namespace operator_console_app_impl
