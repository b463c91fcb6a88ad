#pragma once

#include "controller_needs.h"

class Profile;
class ProfileUpdatedEvent;

namespace view_context_impl {

// Answers the controller from the profile's login and general settings, read
// anew at every call, and announces when the login data or the away options
// change.
class ControllerNeedsImpl : public ControllerNeeds
{
    Q_OBJECT

public:
    ControllerNeedsImpl(Profile* profile, Model* model, Network* network, QObject* parent);

    QString companyLogin() const override;
    QString operatorLogin() const override;
    QString operatorPassword() const override;
    bool isShowAwayWhenInactive() const override;
    int showAwayWhenInactiveMinutes() const override;
    bool isShowAwayWhenLogin() const override;
    bool isShowAwayWhenScreenSaverIsActive() const override;
    bool isShowAwayWhenSystemIsLocked() const override;

    // A plain-text box with one OK button that blocks nothing.
    void informUser(const QString& title, const QString& text) override;

private slots:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    Profile* m_profile;
};

} // namespace view_context_impl
