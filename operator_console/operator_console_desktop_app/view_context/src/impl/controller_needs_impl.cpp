#include "impl/controller_needs_impl.h"

#include "general_config.h"
#include "login_config.h"
#include "profile.h"

#include <QMessageBox>

namespace view_context_impl {

namespace {

bool awayOptionsDiffer(const GeneralConfig& a, const GeneralConfig& b)
{
    return a.m_bShowAwayWhenInactive != b.m_bShowAwayWhenInactive ||
           a.m_iShowAwayWhenInactiveMin != b.m_iShowAwayWhenInactiveMin ||
           a.m_bShowAwayWhenLogin != b.m_bShowAwayWhenLogin ||
           a.m_showAwayWhenScreenSaverIsActive != b.m_showAwayWhenScreenSaverIsActive ||
           a.m_showAwayWhenSystemIsLocked != b.m_showAwayWhenSystemIsLocked;
}

// Exact comparison: a login name in other letter case is a new login.
bool loginDataDiffer(const LoginConfig& a, const LoginConfig& b)
{
    return a.m_szCompanyLogin != b.m_szCompanyLogin || a.m_szOperatorLogin != b.m_szOperatorLogin ||
           a.m_szOperatorPassword != b.m_szOperatorPassword;
}

} // namespace

ControllerNeedsImpl::ControllerNeedsImpl(Profile* profile, Model* model, Network* network,
                                         QObject* parent)
    : ControllerNeeds(model, network, parent)
    , m_profile(profile)
{
    connect(m_profile, &Profile::profileUpdated, this, &ControllerNeedsImpl::onProfileUpdated);
}

QString ControllerNeedsImpl::companyLogin() const
{
    return LoginConfig::getFrom(m_profile).m_szCompanyLogin;
}

QString ControllerNeedsImpl::operatorLogin() const
{
    return LoginConfig::getFrom(m_profile).m_szOperatorLogin;
}

QString ControllerNeedsImpl::operatorPassword() const
{
    return LoginConfig::getFrom(m_profile).m_szOperatorPassword;
}

bool ControllerNeedsImpl::isShowAwayWhenInactive() const
{
    return GeneralConfig::getFrom(m_profile).m_bShowAwayWhenInactive;
}

int ControllerNeedsImpl::showAwayWhenInactiveMinutes() const
{
    return GeneralConfig::getFrom(m_profile).m_iShowAwayWhenInactiveMin;
}

bool ControllerNeedsImpl::isShowAwayWhenLogin() const
{
    return GeneralConfig::getFrom(m_profile).m_bShowAwayWhenLogin;
}

bool ControllerNeedsImpl::isShowAwayWhenScreenSaverIsActive() const
{
    return GeneralConfig::getFrom(m_profile).m_showAwayWhenScreenSaverIsActive;
}

bool ControllerNeedsImpl::isShowAwayWhenSystemIsLocked() const
{
    return GeneralConfig::getFrom(m_profile).m_showAwayWhenSystemIsLocked;
}

void ControllerNeedsImpl::informUser(const QString& title, const QString& text)
{
    // The controller calls this while it handles an operator action or a
    // server event: a modal box would run a nested event loop under it.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void ControllerNeedsImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Copies: the new sections are the profile's, which a receiver may replace.
    const GeneralConfig oldGeneral = GeneralConfig::getFrom(event.oldConfigSections());
    const GeneralConfig newGeneral = GeneralConfig::getFrom(event.newConfigSections());
    const LoginConfig oldLogin = LoginConfig::getFrom(event.oldConfigSections());
    const LoginConfig newLogin = LoginConfig::getFrom(event.newConfigSections());
    // The presence manager re-reads the away options before a reconnection
    // logs in with them.
    if (awayOptionsDiffer(oldGeneral, newGeneral))
        emit awayOptionsChanged();
    if (loginDataDiffer(oldLogin, newLogin))
        emit loginOptionsChanged();
}

} // namespace view_context_impl

#include "moc_controller_needs_impl.cpp"
