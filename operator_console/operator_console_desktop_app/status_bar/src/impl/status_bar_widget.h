#pragma once

#include <QWidget>

class MLabel;
class ViewContext;

namespace status_bar_impl {

class BillingMessageLabel;
class MyChatsLabel;
class MonitoredChatsLabel;
class MyPresenceStatusLabel;
class NetworkDiagnosticsLabel;
class OnlineOperatorsLabel;
class SslSecuredLabel;
class VisitorsLabel;

// The status bar's row: the billing message on the left, the other labels
// pushed to the right with a thin line before every visible one but the first.
class StatusBarWidget : public QWidget
{
public:
    StatusBarWidget(ViewContext* viewContext, QWidget* parent);

    BillingMessageLabel* billingMessageLabel() const { return m_billingMessageLabel; }
    MLabel* profileLabel() const { return m_profileLabel; }
    MyChatsLabel* myChatsLabel() const { return m_myChatsLabel; }
    MonitoredChatsLabel* monitoredChatsLabel() const { return m_monitoredChatsLabel; }
    VisitorsLabel* visitorsLabel() const { return m_visitorsLabel; }
    OnlineOperatorsLabel* onlineOperatorsLabel() const { return m_onlineOperatorsLabel; }
    MyPresenceStatusLabel* myPresenceStatusLabel() const { return m_myPresenceStatusLabel; }
    SslSecuredLabel* sslSecuredLabel() const { return m_sslSecuredLabel; }
    // Null without "--diagnostics".
    NetworkDiagnosticsLabel* networkDiagnosticsLabel() const { return m_networkDiagnosticsLabel; }

    // Where the separators stand: x and the two ends, in the widget.
    QList<QLine> separatorLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_viewContext;
    BillingMessageLabel* m_billingMessageLabel;
    MLabel* m_profileLabel;
    MyChatsLabel* m_myChatsLabel;
    MonitoredChatsLabel* m_monitoredChatsLabel;
    VisitorsLabel* m_visitorsLabel;
    OnlineOperatorsLabel* m_onlineOperatorsLabel;
    MyPresenceStatusLabel* m_myPresenceStatusLabel;
    SslSecuredLabel* m_sslSecuredLabel;
    NetworkDiagnosticsLabel* m_networkDiagnosticsLabel = nullptr;
};

} // namespace status_bar_impl
