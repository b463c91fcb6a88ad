/*
 * Keeps a check mark and one switch of the stored view settings equal in both directions. The
 * round trip ends because QAction emits toggled only when the checked state really changes.
 */
#include "impl/toggle_view_config_action.h"

#include "profile.h"
#include "view_context.h"

namespace main_window_impl {

ToggleViewConfigAction::ToggleViewConfigAction(ViewContext* viewContext, bool ViewConfig::*member,
                                               const QString& text, QObject* parent)
    : QAction(text, parent)
    , m_viewContext(viewContext)
    , m_member(member)
{
    setCheckable(true);
    connect(this, &QAction::toggled, this, &ToggleViewConfigAction::onToggled);
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &ToggleViewConfigAction::onProfileUpdated);
    // Comes after the connects, so a stored true emits toggled and is written back unchanged.
    setChecked(ViewConfig::getFrom(viewContext->profile()).*m_member);
}

void ToggleViewConfigAction::onToggled(bool checked)
{
    // Read anew at each toggle, so that saving this switch keeps the others as they are stored
    // now.
    ViewConfig config = ViewConfig::getFrom(m_viewContext->profile());
    config.*m_member = checked;
    config.saveTo(m_viewContext->profile());
}

void ToggleViewConfigAction::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (ViewConfig::getFrom(event.oldConfigSections()).*m_member !=
        ViewConfig::getFrom(event.newConfigSections()).*m_member)
        setChecked(ViewConfig::getFrom(m_viewContext->profile()).*m_member);
}

} // namespace main_window_impl
