#pragma once

#include <QMenu>

class ConfigUpdatedEvent;
class ViewContext;

namespace main_menu_impl {

// The log viewer, the network diagnostics and the simulated faults; shown
// only with the diagnostic tools setting or "--diagnostics".
class DiagnosticsMenu : public QMenu
{
    Q_OBJECT

public:
    DiagnosticsMenu(ViewContext* viewContext, QWidget* parent);

private:
    void updateVisibility(const ConfigUpdatedEvent& event);
    void applyVisibility();
};

} // namespace main_menu_impl
