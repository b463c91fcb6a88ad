/*
 * Builds the window from a view, a boundary strip and an editing panel in one vertical splitter,
 * and passes the view's signals on as its own. The constructor does the wiring and puts off
 * loadState() to the event loop; saveState() runs when the exit action is triggered. Both use one
 * preference group, named by the profile and dialogUiPrefsName, which the geometry keeper is given
 * as well.
 */
#include "canned_responses_dialog.h"

#include "canned_responses_view.h"
#include "global_actions.h"
#include "graphics/dpi_info.h"
#include "impl/canned_response_dialog_splitter_boundary_widget.h"
#include "impl/canned_response_edit_base_widget.h"
#include "main_window_actions.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "profile.h"
#include "splitter/splitter_widget.h"
#include "ui_prefs/ui_prefs.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"
#include "view_context.h"

#include <QAction>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Stored names: with another value here, the geometry and open state saved earlier are no longer
// found.
const QString dialogUiPrefsName = QStringLiteral("CannedResponsesDialog");
const QString isVisibleKey = QStringLiteral("isVisible");

} // namespace

CannedResponsesDialog::CannedResponsesDialog(ViewContext* viewContext, QObject* paletteSource)
    : QDialog(nullptr)
    , m_viewContext(viewContext)
    , m_splitter(new SplitterWidget(this))
{
    // CustomizeWindowHint turns off the default title bar hints, so the wanted buttons are listed
    // one by one.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    new MPaletteWatcher(MPalette::forObject(paletteSource), this);

    const DpiInfo dpi(this);
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setBoundaryPosition(dpi.scaled(340));
    m_splitter->setBoundaryWidgetMarginBeforeDip(10);
    m_splitter->setBoundaryWidgetMarginAfterDip(10);
    m_splitter->setSecondWidgetMinimumSize(dpi.scaled(185));

    CannedResponsesView* view = CannedResponsesView::create(viewContext, this);
    connect(view, &CannedResponsesView::insertCannedResponseTextRequested, this,
            &CannedResponsesDialog::insertCannedResponseTextRequested);
    // Connected before close(), and slots run in the order of connection, so listeners to the
    // dialog's signal are called while it is still open.
    connect(view, &CannedResponsesView::cannedResponseItemActionPerformed, this,
            &CannedResponsesDialog::cannedResponseItemActionPerformed);
    connect(view, &CannedResponsesView::cannedResponseItemActionPerformed, this, &QWidget::close);
    connect(view, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The signal reports later changes only; a title set while the view was created has to be
    // copied here.
    setWindowTitle(view->windowTitle());

    m_splitter->setFirstWidget(view);
    m_splitter->setSecondWidget(
        new canned_responses_view_impl::CannedResponseEditBaseWidget(viewContext, view, this));
    m_splitter->setBoundaryWidget(
        new canned_responses_view_impl::CannedResponseDialogSplitterBoundaryWidget(viewContext,
                                                                                   m_splitter));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The keeper, not the splitter's hint, decides the smallest size.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_splitter);

    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(), dialogUiPrefsName,
                            QSize(480, 600), QSize(320, 480), this);
    // Without global actions nothing is connected, and the open state is not saved at exit.
    if (GlobalActions* globalActions = viewContext->globalActions())
        connect(globalActions->exitAction(), &QAction::triggered, this,
                &CannedResponsesDialog::saveState);
    // Runs once control is back in the event loop, so whoever creates the dialog can finish its
    // own setup first.
    QTimer::singleShot(0, this, &CannedResponsesDialog::loadState);
}

CannedResponsesDialog::~CannedResponsesDialog() = default;

void CannedResponsesDialog::saveState()
{
    // A minimized window still counts as visible, so it is saved as open.
    UiPrefs(m_viewContext->profile()->profileName(), dialogUiPrefsName)
        .setBoolValue(isVisibleKey, isVisible());
}

void CannedResponsesDialog::loadState()
{
    // The default is false: a profile with nothing saved starts with the window closed.
    if (!UiPrefs(m_viewContext->profile()->profileName(), dialogUiPrefsName)
             .boolValue(isVisibleKey, false))
        return;
    // Opening is left to whatever is connected to the action, so show() is not called on this
    // path.
    if (MainWindowActions* actions = m_viewContext->mainWindowActions()) {
        actions->showCannedResponsesAction()->trigger();
        return;
    }
    // Without the main window's actions (none set yet) it shows itself.
    show();
    raise();
    activateWindow();
}
