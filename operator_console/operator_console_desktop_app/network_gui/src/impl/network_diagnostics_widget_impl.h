#pragma once

#include "network_diagnostics_widget.h"

#include <QPointer>

class NetworkDiagnostics;

namespace network_gui_impl {

class StateMachineView;

class NetworkDiagnosticsWidgetImpl : public NetworkDiagnosticsWidget
{
    Q_OBJECT

public:
    NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network, QWidget* parent);

    StateMachineView* networkStateView() const { return m_networkStateView; }
    StateMachineView* httpChannelStateView() const { return m_httpChannelStateView; }

public slots:
    void updateControls();
    // A forced state, applied as a transition of the connection's own.
    void onNetworkStateClicked(int stateValue);
    void onHttpChannelStateClicked(int stateValue);

private:
    NetworkDiagnostics* diagnostics() const;

    Profile* m_profile;
    // The main window may take the connection down before this window.
    QPointer<Network> m_network;
    StateMachineView* m_networkStateView;
    StateMachineView* m_httpChannelStateView;
};

} // namespace network_gui_impl
