#pragma once

#include "profile_manager_needs.h"

#include <QPointer>

namespace operator_console_app_impl {

class MainWindowRegistry;

// The program's answers to the profile manager window: main windows through
// the registry, the context menu at the cursor and the manager's two texts.
class ProfileManagerNeedsImpl : public ProfileManagerNeeds
{
    Q_OBJECT

public:
    ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent);

    void showOptions(Profile* profile) override;
    void showMainWindow(Profile* profile) override;
    void popupContextMenuAtCursor(Profile* profile) override;
    QString loginInfoText(Profile* profile) override;
    QString newProfileHintText() override;

private:
    QPointer<MainWindowRegistry> m_registry;
};

} // namespace operator_console_app_impl
