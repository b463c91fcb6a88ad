#pragma once

#include "mlabel/m_label.h"

#include <QLabel>

class Model;
class Network;
class ViewContext;

namespace status_bar_impl {

// The account's billing notice (custom before default), rich text from the
// server; hidden without one. Its links open only through the shared opener.
class BillingMessageLabel : public QLabel
{
public:
    BillingMessageLabel(Model* model, QWidget* parent);

private:
    void refresh();

    Model* m_model;
};

// A count shown while logged in; hidden and cleared otherwise.
class CountLabel : public MLabel
{
public:
    CountLabel(ViewContext* viewContext, QWidget* parent);

protected:
    // Run from the subclass's constructor and on its events.
    void updateText();
    virtual bool isShown() const;
    virtual QString currentText() const = 0;

    ViewContext* m_viewContext;
};

// "My Chats: n": the rooms the operator talks in.
class MyChatsLabel : public CountLabel
{
public:
    MyChatsLabel(ViewContext* viewContext, QWidget* parent);

protected:
    QString currentText() const override;
};

// "Monitored chats: n", only with the permission to monitor chats.
class MonitoredChatsLabel : public CountLabel
{
public:
    MonitoredChatsLabel(ViewContext* viewContext, QWidget* parent);

protected:
    bool isShown() const override;
    QString currentText() const override;
};

// "Visitors: n", or the loading progress, while visitor monitoring is on.
class VisitorsLabel : public CountLabel
{
public:
    VisitorsLabel(ViewContext* viewContext, QWidget* parent);

protected:
    bool isShown() const override;
    QString currentText() const override;
};

// "Online Operators: n".
class OnlineOperatorsLabel : public CountLabel
{
public:
    OnlineOperatorsLabel(ViewContext* viewContext, QWidget* parent);

protected:
    QString currentText() const override;
};

// "Status: " and the operator's display presence, always shown.
class MyPresenceStatusLabel : public MLabel
{
public:
    MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent);

private:
    void updateText();

    ViewContext* m_viewContext;
};

// The lock, while the connection is secured.
class SslSecuredLabel : public QLabel
{
public:
    SslSecuredLabel(Network* network, QWidget* parent);

private:
    Network* m_network;
};

// The connection's states in one line; only in diagnostics mode.
class NetworkDiagnosticsLabel : public MLabel
{
public:
    NetworkDiagnosticsLabel(Network* network, QWidget* parent);
};

} // namespace status_bar_impl
