/*
 * Keeps the implementation class out of the public header: callers get the window from create and
 * see only the base type.
 */
#include "network_diagnostics_widget.h"

#include "impl/network_diagnostics_widget_impl.h"

NetworkDiagnosticsWidget::NetworkDiagnosticsWidget(QWidget* parent)
    : QWidget(parent)
{}

NetworkDiagnosticsWidget* NetworkDiagnosticsWidget::create(Profile* profile, Network* network,
                                                           QWidget* parent)
{
    return new network_gui_impl::NetworkDiagnosticsWidgetImpl(profile, network, parent);
}
