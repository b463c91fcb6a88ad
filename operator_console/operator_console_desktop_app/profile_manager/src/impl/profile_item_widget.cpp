/*
 * Shows a profile as a row with a switch, and builds the menus that act on it. The switch and the
 * menu change the state through Profile::setActive(); the profileActiveChanged signal then leads
 * to adjust(), which brings the row back in line with the profile. Requests that reach beyond the
 * row, such as showing options or the main window, go through ProfileManagerNeeds.
 * isLastOpenProfile() guards the switch, the close entry and the delete entry alike.
 */
#include "impl/profile_item_widget.h"

#include "impl/profile_manager_texts.h"
#include "impl/profile_name_entry_widget.h"
#include "profile_manager_needs.h"

#include "application_config.h"
#include "fonts/typography.h"
#include "html_util/html_util.h"
#include "maction/m_action.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/mouse_click_watcher.h"
#include "profile.h"
#include "tool_widget/tool_widget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace profile_manager_impl {

namespace {

// Callers must expect null, which stands for a profile that no longer exists.
Profile* findProfile(const QString& name)
{
    return ApplicationConfig::instance()->findProfile(name);
}

} // namespace

// False for null and for a closed profile. With only A open, it is true for A and false for a
// closed B, so B can still be opened or deleted.
bool isLastOpenProfile(const Profile* profile)
{
    return profile && profile->isActive() &&
           ApplicationConfig::instance()->activeProfiles().size() <= 1;
}

ProfileItemWidget::ProfileItemWidget(ProfileManagerNeeds* needs, const QString& profileName,
                                     QWidget* parent)
    : QWidget(parent)
    , m_needs(needs)
    , m_profileName(profileName)
    , m_switch(new MCheckBox(MCheckBox::ToggleSwitchMode, QString(), this))
    , m_nameLabel(new MLabel(this))
    , m_loginInfo(new LoginInfoLabel(needs, profileName, this))
{
    auto* clickWatcher = new MouseClickWatcher(this);
    Typography::scaleWidgetFont(1.25, m_nameLabel);
    m_nameLabel->setElided(true);
    clickWatcher->setHighlightEnabled(true);
    // Connected before the first adjust() below, so setting the switch there can already reach
    // toggleActive(), which then writes back the state just read.
    connect(m_switch, &MCheckBox::toggled, this, &ProfileItemWidget::toggleActive);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_loginInfo);
    auto* layout = new QHBoxLayout(this);
    // The stretch factor gives spare width to the texts and leaves the switch at the end of the
    // row.
    layout->addLayout(texts, 1);
    layout->addWidget(m_switch);

    // Listens to the application-wide signal because another profile's change matters here too.
    // With A and B open, closing B makes A the last open one, and A's switch has to be disabled.
    connect(ApplicationConfig::instance(), &ApplicationConfig::profileActiveChanged, this,
            &ProfileItemWidget::adjust);
    connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this,
            &ProfileItemWidget::onClicked);
    adjust();
}

void ProfileItemWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // An accepted event is not passed on to the parent widget, which could otherwise answer the
    // same request.
    event->accept();
    showContextMenu();
}

// The menu works out its labels and enabled entries in its constructor, so they reflect the moment
// of this call.
void ProfileItemWidget::showContextMenu()
{
    (new ProfileItemContextMenu(m_needs, m_profileName, this))->popup();
}

void ProfileItemWidget::adjust()
{
    const Profile* profile = findProfile(m_profileName);
    if (!profile)
        return;
    const bool active = profile->isActive();
    m_nameLabel->setText(active ? m_profileName
                                : m_profileName + QStringLiteral(" - ") +
                                      ProfileManagerTexts::closed());
    m_nameLabel->setContrastLevel(active ? 0 : 1);
    m_switch->setChecked(active);
    m_switch->setEnabled(!isLastOpenProfile(profile));
    updateToolTips();
}

// The tip names what the switch would do, not the present state: an open profile gets the text for
// closing.
void ProfileItemWidget::updateToolTips()
{
    if (const Profile* profile = findProfile(m_profileName))
        m_switch->setToolTip(profile->isActive() ? ProfileManagerTexts::close()
                                                 : ProfileManagerTexts::open());
}

void ProfileItemWidget::toggleActive()
{
    // Setting the same state changes nothing, so adjust() setting the switch cannot loop.
    if (Profile* profile = findProfile(m_profileName))
        profile->setActive(m_switch->isChecked());
}

void ProfileItemWidget::onClicked()
{
    Profile* profile = findProfile(m_profileName);
    if (!profile)
        return;
    // An open profile's menu comes through the program, as a context-menu
    // request at the cursor that reaches this row.
    if (profile->isActive())
        m_needs->popupContextMenuAtCursor(profile);
    else
        showContextMenu();
    // Looks the profile up again by name instead of relying on the pointer taken before the menu
    // call.
    updateToolTips();
}

LoginInfoLabel::LoginInfoLabel(ProfileManagerNeeds* needs, const QString& profileName,
                               ProfileItemWidget* parent)
    : MLabel(parent)
    , m_needs(needs)
    , m_profileName(profileName)
{
    setContrastLevel(1);
    setElided(true);
    // If the profile is missing now, nothing is connected and the label stays without text, as
    // refresh() has no other caller. Qt drops the connection when either side is destroyed.
    if (Profile* profile = findProfile(profileName))
        connect(profile, &Profile::profileUpdated, this, &LoginInfoLabel::refresh);
    refresh();
}

// If the profile is gone, the last text stays in place.
void LoginInfoLabel::refresh()
{
    if (Profile* profile = findProfile(m_profileName))
        setText(m_needs->loginInfoText(profile));
}

ProfileItemContextMenu::ProfileItemContextMenu(ProfileManagerNeeds* needs,
                                               const QString& profileName,
                                               ProfileItemWidget* parent)
    : MMenu(parent)
    , m_needs(needs)
    , m_profileName(profileName)
{
    const Profile* profile = findProfile(profileName);
    const bool active = profile && profile->isActive();
    addTitle(ProfileManagerTexts::profilePrefix() + profileName);

    // Each action looks the profile up when triggered: it may be gone by then.
    connect(addAction(ProfileManagerTexts::options()), &QAction::triggered, this, [=] {
        // The capture copies the name and the needs pointer, so the handlers do not depend on the
        // constructor's reference parameter, which is gone by the time they run.
        if (Profile* found = findProfile(profileName))
            needs->showOptions(found);
    });
    MAction* openClose =
        addAction(active ? ProfileManagerTexts::close() : ProfileManagerTexts::open());
    // A missing profile disables the entry as well. Opening a closed profile stays possible, since
    // isLastOpenProfile() is false for it.
    openClose->setEnabled(profile && !isLastOpenProfile(profile));
    connect(openClose, &QAction::triggered, this, [=] {
        if (Profile* found = findProfile(profileName))
            found->setActive(!found->isActive());
    });
    MAction* showWindow = addAction(ProfileManagerTexts::showProfileWindow());
    showWindow->setEnabled(active);
    connect(showWindow, &QAction::triggered, this, [=] {
        if (Profile* found = findProfile(profileName))
            needs->showMainWindow(found);
    });

    addSection();
    // The rename tool takes the row as its parent, and the row may be destroyed before the entry
    // is triggered. QPointer turns null in that case, and the handler then does nothing.
    QPointer<QWidget> row = parent;
    connect(addAction(ProfileManagerTexts::rename()), &QAction::triggered, this, [=] {
        if (!row || !findProfile(profileName))
            return;
        auto* tool = new ToolWidget(row.data());
        tool->setWidget(new RenameProfileWidget(profileName, needs));
        tool->present();
    });
    addMenu(new ProfileDeleteConfirmationBox(profileName, this));
}

ProfileDeleteConfirmationBox::ProfileDeleteConfirmationBox(const QString& profileName,
                                                           QWidget* parent)
    : MMenu(ProfileManagerTexts::deleteText(), parent)
{
    setCentered(true);
    const Profile* profile = findProfile(profileName);
    // Both the count and the last-open test are needed. With A open and B closed, B can be deleted
    // but A cannot; a single closed profile passes the last-open test and is held back only by the
    // count. Disabling menuAction() greys out the entry in the parent menu, so the question cannot
    // be opened.
    menuAction()->setEnabled(profile && ApplicationConfig::instance()->profiles().size() >= 2 &&
                             !isLastOpenProfile(profile));
    addText(confirmationText(profileName), Qt::RichText);

    auto* deleteAction = new MAction(ProfileManagerTexts::deleteText(), this);
    deleteAction->setDestructive(true);
    // The name is captured by value because the parameter is a reference that does not outlive the
    // constructor.
    connect(deleteAction, &QAction::triggered, this,
            [profileName] { ApplicationConfig::instance()->deleteProfile(profileName); });
    // No handler is connected here, so choosing it leaves the profile as it is.
    auto* cancelAction = new QAction(ProfileManagerTexts::cancel(), this);
    addActions({deleteAction, cancelAction}, Qt::Horizontal);
}

// Puts the question as a bold heading above the explanation. The explanation is copied into a new
// QString first, because replace() changes its object and the text method returns a const
// reference to shared text.
QString ProfileDeleteConfirmationBox::confirmationText(const QString& profileName)
{
    // Our own markup; the name is escaped so that it stays a name.
    return QStringLiteral("<html><body style=\"text-align: center; font-size: 9.5pt;\"><p><b>") +
           ProfileManagerTexts::deleteProfileQuestion() + QStringLiteral("</b></p>") +
           QString(ProfileManagerTexts::deleteConfirmation())
               .replace(QLatin1String("%1"), HtmlUtil::escape(profileName)) +
           QStringLiteral("</body></html>");
}

} // namespace profile_manager_impl
