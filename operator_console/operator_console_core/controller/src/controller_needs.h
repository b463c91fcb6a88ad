#pragma once

#include <QObject>
#include <QString>

class Model;
class Network;

// What the controller needs of its owner: the profile's model and connection,
// the login and away settings as they are now, and a way to tell the operator
// something. Announces when those settings change.
class ControllerNeeds : public QObject
{
    Q_OBJECT

public:
    ControllerNeeds(Model* model, Network* network, QObject* parent);

    Model* model() const { return m_model; }
    Network* network() const { return m_network; }

    virtual QString companyLogin() const = 0;
    virtual QString operatorLogin() const = 0;
    virtual QString operatorPassword() const = 0;
    virtual bool isShowAwayWhenInactive() const = 0;
    virtual int showAwayWhenInactiveMinutes() const = 0;
    virtual bool isShowAwayWhenLogin() const = 0;
    virtual bool isShowAwayWhenScreenSaverIsActive() const = 0;
    virtual bool isShowAwayWhenSystemIsLocked() const = 0;

    // Shows a plain-text notice to the operator without blocking: the caller
    // may be inside the handling of a server or model event.
    virtual void informUser(const QString& title, const QString& text) = 0;

signals:
    void loginOptionsChanged();
    void awayOptionsChanged();

private:
    Model* m_model;
    Network* m_network;
};
