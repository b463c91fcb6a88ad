/*
 * Builds a complete visitor list inside its own window and gives tests access to the list's table,
 * tool bar and actions. The constructor clears the stored layout, creates the list through the
 * public factory and lets the event loop run once so that rows are present. Lookups by visitor id
 * then go from the source model through the proxy to a position in the viewport.
 */
#pragma once

#include "impl/visitor_list_actions.h"
#include "impl/visitor_list_tool_bar.h"
#include "impl/visitor_list_view_impl.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_sort_filter_model.h"
#include "impl/visitor_table_view.h"
#include "visitor_table_fixture.h"

#include "palette_watcher/m_palette_watcher.h"
#include "ui_prefs/ui_prefs.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// The whole visitor list in a window of its own, over the fixture's profile.
class VisitorListViewFixture : public VisitorTableFixture
{
public:
    explicit VisitorListViewFixture(MPalette* palette = nullptr)
        : m_window(std::make_unique<QWidget>())
    {
        if (palette)
            new MPaletteWatcher(palette, m_window.get());
        // Must happen before makeList, so that a layout saved earlier under this profile name
        // cannot shape the new list.
        UiPrefs(context().profile()->profileName(), QStringLiteral("VisitorList"))
            .setValue(QStringLiteral("Layout"), QByteArray());
        m_window->resize(1600, 300);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_list = makeList(m_window.get());
        layout->addWidget(m_list);
    }
    // The window takes the list with it while the base fixture, whose context the list uses, is
    // still alive.
    ~VisitorListViewFixture() { m_window.reset(); }

    QWidget* window() const { return m_window.get(); }
    visitor_list_view_impl::VisitorListViewImpl* list() const { return m_list; }
    visitor_list_view_impl::VisitorTableView* table() const { return m_list->tableView(); }
    visitor_list_view_impl::ToolBar* toolBar() const { return m_list->toolBar(); }
    visitor_list_view_impl::Actions* actions() const { return m_list->actions(); }

    // Another list of the same profile; its rows come with the next pass of
    // the event loop.
    visitor_list_view_impl::VisitorListViewImpl* makeList(QWidget* parent)
    {
        // The cast is unchecked and relies on the factory returning the Impl class.
        auto* list = static_cast<visitor_list_view_impl::VisitorListViewImpl*>(
            VisitorListView::create(context().context(), parent));
        QCoreApplication::processEvents();
        return list;
    }

    // Looks only in the fixture's own list, not in others from makeList. The index is a proxy
    // index and is invalid for a visitor the filter hides; fetch it again after rows change.
    QModelIndex cell(qint64 visitorId, int column) const
    {
        visitor_list_view_impl::VisitorTableModel* model = table()->tableModel();
        return table()->proxyModel()->mapFromSource(model->index(model->rowOf(visitorId), column));
    }
    QPoint centreOf(const QModelIndex& index) const { return table()->visualRect(index).center(); }

private:
    std::unique_ptr<QWidget> m_window;
    // Owned by the window through Qt's parent relation, so it must not be deleted here.
    visitor_list_view_impl::VisitorListViewImpl* m_list;
};
