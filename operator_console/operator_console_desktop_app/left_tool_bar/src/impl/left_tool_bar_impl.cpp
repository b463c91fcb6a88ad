/*
 * Sets the tool bar up as a fixed strip filled by the scroll area, and steps through the views on
 * a shortcut.
 */
#include "impl/left_tool_bar_impl.h"

#include "impl/left_tool_bar_scroll_area.h"

#include "view_context.h"

#include "graphics/dpi_info.h"

#include <QShortcut>

namespace left_tool_bar_impl {

LeftToolBarImpl::LeftToolBarImpl(ViewContext* viewContext, QWidget* parent)
    : LeftToolBar(parent)
    , m_viewContext(viewContext)
    , m_scrollArea(new LeftToolBarScrollArea(viewContext, this))
    , m_nextViewShortcut(new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this))
{
    setFloatable(false);
    setMovable(false);
    setFocusPolicy(Qt::NoFocus);
    // Otherwise a right click could reach the main window, whose menu lets the user hide tool
    // bars.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFixedWidth(DpiInfo(this).scaled(44));
    m_nextViewShortcut->setContext(Qt::WindowShortcut);
    connect(m_nextViewShortcut, &QShortcut::activated, this, &LeftToolBarImpl::showNextView);
}

void LeftToolBarImpl::resizeEvent(QResizeEvent* event)
{
    LeftToolBar::resizeEvent(event);
    // The scroll area is in no layout, so it is sized by hand.
    m_scrollArea->setGeometry(rect());
}

void LeftToolBarImpl::showNextView()
{
    const QList<CurrentViewIndex>& views = CurrentViewIndex::values();
    const qsizetype index = views.indexOf(m_viewContext->currentViewIndex());
    // Without this, -1 would wrap to the first view.
    if (index < 0)
        return;
    // With five views, index 4 gives 5 % 5 = 0, the first again.
    m_viewContext->setCurrentViewIndex(views[(index + 1) % views.size()]);
}

} // namespace left_tool_bar_impl
