#pragma once

#include <QGroupBox>

class NetworkDiagnostics;
class QLabel;

namespace network_gui_impl {

// Seconds until the next dispatcher poll, bad chat server check and chat
// server selection; -1 where no timer runs.
class TimeoutsView : public QGroupBox
{
    Q_OBJECT

public:
    TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

private:
    void updateContent();

    NetworkDiagnostics* m_diagnostics;
    QLabel* m_label;
};

} // namespace network_gui_impl
