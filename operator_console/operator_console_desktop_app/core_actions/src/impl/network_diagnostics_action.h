#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// Opens and closes the connection's diagnostics window over the main window;
// shown only in diagnostics mode ("--diagnostics").
class NetworkDiagnosticsAction : public QAction
{
    Q_OBJECT

public:
    NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent);

private slots:
    void onTriggered(bool checked);
    void onNetworkDiagnosticsWidgetDestroyed();

private:
    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
