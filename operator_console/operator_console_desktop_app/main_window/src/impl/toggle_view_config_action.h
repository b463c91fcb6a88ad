#pragma once

#include "view_config.h"

#include <QAction>

class ProfileUpdatedEvent;
class ViewContext;

namespace main_window_impl {

// A check mark over one switch of the profile's view settings (menu bar,
// status bar, side bar, split mode): checking stores the switch, and a change
// stored elsewhere moves the mark. The window and the panes follow the store.
class ToggleViewConfigAction : public QAction
{
public:
    ToggleViewConfigAction(ViewContext* viewContext, bool ViewConfig::*member, const QString& text,
                           QObject* parent);

private:
    void onToggled(bool checked);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    ViewContext* m_viewContext;
    bool ViewConfig::*m_member;
};

} // namespace main_window_impl
