#pragma once

#include <QWidget>

class Network;
class Profile;

// The inside of one profile's chat-server connection while it runs: both
// state machines (a click forces a state), the chat servers known, the timers
// and the requests in progress. A tool for testers, shown in diagnostics mode.
class NetworkDiagnosticsWidget : public QWidget
{
    Q_OBJECT

public:
    // Neither the profile nor the connection is owned; both must outlive the window.
    static NetworkDiagnosticsWidget* create(Profile* profile, Network* network, QWidget* parent);

protected:
    explicit NetworkDiagnosticsWidget(QWidget* parent);
};
