#pragma once

#include "impl/diagnostics_view.h"

class QTextBrowser;

namespace network_gui_impl {

// One line per request of the connection still in progress. The list is as
// high as its lines, so the window grows and shrinks with it.
class InProgressNetworkRepliesView : public DiagnosticsView
{
    Q_OBJECT

public:
    InProgressNetworkRepliesView(NetworkDiagnostics* diagnostics, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

private:
    void updateContent() override;

    QTextBrowser* m_browser;
};

} // namespace network_gui_impl
