#pragma once

#include <QActionGroup>

class ConfigUpdatedEvent;
class QMenu;

namespace operator_console_app_impl {

// Fills a menu with one entry per display language; choosing one stores it
// in the common settings. Only the current language is checkable, and every
// open menu follows a change.
class SwitchDisplayLanguageActionGroup : public QActionGroup
{
    Q_OBJECT

public:
    explicit SwitchDisplayLanguageActionGroup(QMenu* menu);

private slots:
    void onLanguageActionTriggered();
    void onConfigUpdated(const ConfigUpdatedEvent& event);

private:
    void updateChecks();

    QMenu* m_menu;
};

} // namespace operator_console_app_impl
