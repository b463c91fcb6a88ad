#pragma once

#include "impl/diagnostics_view.h"

class QLabel;

namespace network_gui_impl {

// The chat servers the connection knows, in green with the selected one in
// bold, and below them in red those marked bad.
class ChatWebIdsView : public DiagnosticsView
{
    Q_OBJECT

public:
    ChatWebIdsView(NetworkDiagnostics* diagnostics, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

private:
    void updateContent() override;

    QLabel* m_label;
};

} // namespace network_gui_impl
