/*
 * Wraps the visitor view in a top-level window and passes calls straight on to it. The constructor
 * makes the view first, then sets up title, palette watching and kept geometry.
 */
#include "visitor_details_window.h"

#include "impl/visitor_details_view_texts.h"
#include "visitor_details_view.h"

#include "profile.h"
#include "view_context.h"

#include "palette_watcher/m_palette_watcher.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"

#include <QSize>

VisitorDetailsWindow::VisitorDetailsWindow(ViewContext* viewContext, QWidget* parent)
    : QMainWindow(parent)
    , m_view(VisitorDetailsView::create(viewContext, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(m_view);
    setWindowTitle(visitor_details_view_impl::VisitorDetailsViewTexts::visitorDetails());
    new MPaletteWatcher(this);
    new WidgetUiPrefsKeeper(viewContext->profile()->profileName(),
                            QStringLiteral("VisitorDetailsWindow"), QSize(1024, 600),
                            QSize(512, 300), this);
    // Comes last, so the window first appears with its view, title and helpers in place. Callers
    // need not show it themselves.
    show();
}

void VisitorDetailsWindow::showGeneralInfo()
{
    m_view->showGeneralInfo();
}

void VisitorDetailsWindow::showNavigations()
{
    m_view->showNavigations();
}

void VisitorDetailsWindow::setVisitorId(qint64 visitorId)
{
    m_view->setVisitorId(visitorId);
}
