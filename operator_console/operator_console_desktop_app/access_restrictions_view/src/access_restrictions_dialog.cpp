/*
 * Runs the window of blocked IP addresses: it builds the window around its view, stores at Exit
 * whether it was visible and restores that at the next start. The constructor queues loadState(),
 * and the exit action triggers saveState(); both use one key in the same preferences of the
 * profile. Permission events from the model enable or disable the whole window.
 */
#include "access_restrictions_dialog.h"

#include "access_restrictions_view_texts.h"
#include "global_actions.h"
#include "impl/access_restrictions_view_impl.h"
#include "main_window_actions.h"
#include "model.h"
#include "model_event.h"
#include "my_operator_permissions.h"
#include "palette_watcher/m_palette_watcher.h"
#include "profile.h"
#include "ui_prefs/ui_prefs.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"
#include "view_context.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString uiPrefsName = QStringLiteral("AccessRestrictionsDialog");
const QString isVisibleKey = QStringLiteral("isVisible");

} // namespace

AccessRestrictionsDialog::AccessRestrictionsDialog(ViewContext* viewContext, QWidget* parent)
    : QDialog(parent)
    , m_viewContext(viewContext)
    , m_view(new access_restrictions_view_impl::AccessRestrictionsViewImpl(viewContext, nullptr))
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    new MPaletteWatcher(this);
    setWindowTitle(AccessRestrictionsViewTexts::blockedIps());
    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(), uiPrefsName, QSize(480, 600),
                            QSize(320, 480), this);

    // Without global actions nothing here calls saveState() at Exit, and the stored value stays as
    // it was.
    if (GlobalActions* globalActions = viewContext->globalActions())
        connect(globalActions->exitAction(), &QAction::triggered, this,
                &AccessRestrictionsDialog::saveState);
    // Runs from the event loop, after the constructor has returned, so the window is not shown
    // half built.
    QTimer::singleShot(0, this, &AccessRestrictionsDialog::loadState);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Makes the dialog the parent of the view, which was created without one, so the dialog
    // deletes it.
    layout->addWidget(m_view);

    connect(viewContext->model(), &Model::modelEvent, this,
            &AccessRestrictionsDialog::onModelEvent);
    // Events report later changes only, so the current permission is applied once here.
    updateEnabled();
}

AccessRestrictionsDialog::~AccessRestrictionsDialog() = default;

bool AccessRestrictionsDialog::wasVisibleAtExit(const QString& profileName)
{
    // A profile with no stored value counts as not visible.
    return UiPrefs(profileName, uiPrefsName).boolValue(isVisibleKey, false);
}

void AccessRestrictionsDialog::loadState()
{
    if (!wasVisibleAtExit(m_viewContext->profile()->profileName()))
        return;
    MainWindowActions* actions = m_viewContext->mainWindowActions();
    // Stays null without main window actions; the dialog then shows itself. It does so for a
    // disabled action too, since trigger() would have no effect on one.
    QAction* show = actions ? actions->showAccessRestrictionsAction() : nullptr;
    // The action waits for the permission, which comes only after the login.
    if (show && show->isEnabled())
        show->trigger();
    else
        this->show();
}

void AccessRestrictionsDialog::saveState()
{
    UiPrefs(m_viewContext->profile()->profileName(), uiPrefsName)
        .setBoolValue(isVisibleKey, isVisible());
}

void AccessRestrictionsDialog::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
        updateEnabled();
}

void AccessRestrictionsDialog::updateEnabled()
{
    // Disabling reaches the child widgets too but does not hide the window.
    setEnabled(m_viewContext->model()->myOperatorPermissions()->blockVisitors());
}
