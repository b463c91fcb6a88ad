#pragma once

#include "impl/diagnostics_view.h"

class QLabel;

namespace network_gui_impl {

// Seconds until the next dispatcher poll, bad chat server check and chat
// server selection; -1 where no timer runs.
class TimeoutsView : public DiagnosticsView
{
    Q_OBJECT

public:
    TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

private:
    void updateContent() override;

    QLabel* m_label;
};

} // namespace network_gui_impl
