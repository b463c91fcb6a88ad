/*
 * Stacks the tab buttons at the top of the bar and five further buttons at the bottom, and
 * remembers the current view in preferences. Going offline saves the view and shows the chats;
 * entering Online or Away from another kind of status restores it. Switching split mode on or off
 * goes to the chats and stores that instead.
 */
#include "impl/inner_widget.h"

#include "impl/billing_button.h"
#include "impl/dark_mode_button.h"
#include "impl/left_tool_bar_button_style.h"
#include "impl/left_tool_bar_icons.h"
#include "impl/login_button.h"
#include "impl/tab_buttons_widget.h"

#include "main_window_actions.h"
#include "my_display_presence_status_watcher.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "view_commons_texts.h"
#include "view_config.h"
#include "view_context.h"

#include "ui_prefs/ui_prefs.h"

#include "graphics/color_filter.h"
#include "icons/glyphs.h"
#include "palette/m_palette.h"

#include <QAction>
#include <QPainter>
#include <QVBoxLayout>

namespace left_tool_bar_impl {

namespace {

// Views already stored sit under this key; with another text they would no longer be found and 0
// would be read.
const QString currentViewIndexKey = QStringLiteral("CurrentViewIndex");

// Keyed by the profile's name, so each profile remembers its own view.
UiPrefs leftToolBarPrefs(const Profile* profile)
{
    return UiPrefs(profile->profileName(), QStringLiteral("LeftToolBarImpl"));
}

// Online and Away count as one state, so moving between them is no login and leaves the operator's
// view as it is.
bool isLoggedIn(MyDisplayPresenceStatus status)
{
    return status == MyDisplayPresenceStatus::Online || status == MyDisplayPresenceStatus::Away;
}

} // namespace

InnerWidget::InnerWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_tabButtons(new TabButtonsWidget(viewContext, this))
    , m_mainMenuButton(new MButton(Glyphs::threeBarMenu(), this))
    , m_optionsButton(new MButton(Icons::instance().options, this))
    , m_darkModeButton(new DarkModeButton(viewContext->profile(), this))
    , m_billingButton(new BillingButton(viewContext, this))
    , m_loginButton(new LoginButton(viewContext, this))
{
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    m_mainMenuButton->setButtonStyle(LeftToolBarButtonStyle::defaultStyle());
    m_mainMenuButton->setAction(windowActions->mainMenuAction(), false);
    QAction* options = windowActions->showOptionsAction();
    // Bound before the tool tip is set and before the connection below: slots run in the order
    // they were connected, so the bar's own text is written last.
    m_optionsButton->setAction(options, false);
    m_optionsButton->setToolTip(ViewCommonsTexts::options());
    // The binding takes the action's tool tip at every change of the action.
    connect(options, &QAction::changed, m_optionsButton,
            [this] { m_optionsButton->setToolTip(ViewCommonsTexts::options()); });
    m_optionsButton->setButtonStyle(LeftToolBarButtonStyle::defaultStyle());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabButtons);
    // Takes the spare height, which keeps the tabs at the top and the other buttons at the bottom.
    layout->addStretch();
    // The list's type is spelled out because the buttons have different pointer types, from which
    // none could be deduced.
    for (QWidget* button : std::initializer_list<QWidget*>{
             m_mainMenuButton, m_optionsButton, m_darkModeButton, m_billingButton, m_loginButton})
        layout->addWidget(button);
    // Every button takes the bar's full width.
    for (MButton* button : findChildren<MButton*>())
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* watcher = MyDisplayPresenceStatusWatcher::instance(viewContext);
    connect(watcher, &MyDisplayPresenceStatusWatcher::changed, this,
            [this, watcher](MyDisplayPresenceStatus oldStatus) {
                // The signal carries only the old status; the new one is read from the watcher.
                const MyDisplayPresenceStatus status = watcher->displayPresenceStatus();
                if (status == MyDisplayPresenceStatus::Offline) {
                    // Saved before the switch, or the chats would be remembered in place of the
                    // operator's view.
                    saveCurrentViewIndex();
                    m_viewContext->setCurrentViewIndex(CurrentViewIndex::Chats);
                } else if (isLoggedIn(status) && !isLoggedIn(oldStatus)) {
                    // Connecting to Online restores the view, for example, while Online to Away
                    // does not get here.
                    restoreCurrentViewIndex();
                }
            });
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            [this](const ProfileUpdatedEvent& event) {
                if (ViewConfig::getFrom(event.oldConfigSections()).m_isSplitModeEnabled ==
                    ViewConfig::getFrom(event.newConfigSections()).m_isSplitModeEnabled)
                    return;
                // The reverse order of the logout case: the view changes first, so the chats are
                // what the next login restores.
                m_viewContext->setCurrentViewIndex(CurrentViewIndex::Chats);
                saveCurrentViewIndex();
            });
}

void InnerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(),
                     ColorFilter(0, 0, -70, QColor()).apply(MPalette::forObject(this)->tint()));
}

void InnerWidget::saveCurrentViewIndex() const
{
    leftToolBarPrefs(m_viewContext->profile())
        .setIntValue(currentViewIndexKey, m_viewContext->currentViewIndex().value());
}

void InnerWidget::restoreCurrentViewIndex() const
{
    // With nothing stored this gives 0, which goes through the same range check as a stored
    // number.
    const int stored = leftToolBarPrefs(m_viewContext->profile()).intValue(currentViewIndexKey, 0);
    // A damaged settings file must not leave the window on a view that does not exist.
    const bool valid = stored >= CurrentViewIndex::Chats && stored <= CurrentViewIndex::Events;
    m_viewContext->setCurrentViewIndex(valid ? CurrentViewIndex(stored) : CurrentViewIndex::Chats);
}

} // namespace left_tool_bar_impl
