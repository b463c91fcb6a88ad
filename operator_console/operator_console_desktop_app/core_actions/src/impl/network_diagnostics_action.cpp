/*
 * Ties a checkable action to one diagnostics window: checking creates it, unchecking closes it,
 * and the window's destruction clears the check mark. No pointer to the window is kept; each
 * trigger looks it up by object name among the main window's direct children, so a deleted window
 * cannot be reached. Visibility is decided once, in the constructor.
 */
#include "impl/network_diagnostics_action.h"

#include "diagnostics_config.h"
#include "main_window.h"
#include "network_diagnostics_widget.h"
#include "view_context.h"

namespace core_actions_impl {

namespace {

const QString widgetName = QStringLiteral("NetworkDiagnosticsWidget");

} // namespace

NetworkDiagnosticsAction::NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent)
    : QAction(QStringLiteral("Network Diagnostics"), parent)
    , m_viewContext(viewContext)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, &NetworkDiagnosticsAction::onTriggered);
    setVisible(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet());
}

void NetworkDiagnosticsAction::onTriggered(bool checked)
{
    MainWindow* mainWindow = m_viewContext->mainWindow();
    auto* widget =
        mainWindow->findChild<NetworkDiagnosticsWidget*>(widgetName, Qt::FindDirectChildrenOnly);
    if (checked && !widget) {
        widget = NetworkDiagnosticsWidget::create(m_viewContext->profile(),
                                                  m_viewContext->network(), mainWindow);
        // The lookup above finds the window by this name on the next trigger.
        widget->setObjectName(widgetName);
        widget->setWindowFlag(Qt::Dialog);
        widget->setAttribute(Qt::WA_DeleteOnClose);
        setChecked(true);
        connect(widget, &QObject::destroyed, this,
                &NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed);
        widget->show();
    } else if (!checked && widget) {
        widget->close();
    }
}

void NetworkDiagnosticsAction::onNetworkDiagnosticsWidgetDestroyed()
{
    // setChecked() emits toggled but not triggered, so onTriggered() does not run again.
    setChecked(false);
}

} // namespace core_actions_impl
