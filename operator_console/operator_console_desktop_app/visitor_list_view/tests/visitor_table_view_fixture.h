#pragma once

#include "impl/visitor_list_tool_tip.h"
#include "impl/visitor_table_model.h"
#include "impl/visitor_table_view.h"
#include "visitor_table_fixture.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "ui_prefs/ui_prefs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// A visitor table in a window of its own, over the fixture's profile, with
// the palette given (the default one without).
class VisitorTableViewFixture : public VisitorTableFixture
{
public:
    explicit VisitorTableViewFixture(MPalette* palette = nullptr)
        : m_window(std::make_unique<QWidget>())
    {
        if (palette)
            new MPaletteWatcher(palette, m_window.get());
        // Another test's layout of the same profile name does not carry over.
        UiPrefs(context().profile()->profileName(), QStringLiteral("VisitorList"))
            .setValue(QStringLiteral("Layout"), QByteArray());
        m_window->resize(1000, 300);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_table = makeTable(m_window.get());
        layout->addWidget(m_table);
    }
    ~VisitorTableViewFixture() { m_window.reset(); }

    QWidget* window() const { return m_window.get(); }
    visitor_list_view_impl::VisitorTableView* table() const { return m_table; }
    visitor_list_view_impl::VisitorTableModel* model() const { return m_table->tableModel(); }
    visitor_list_view_impl::VisitorListToolTip* toolTip() const { return m_table->toolTip(); }

    // Another table of the same profile, as after a restart; its rows come
    // with the next pass of the event loop.
    visitor_list_view_impl::VisitorTableView* makeTable(QWidget* parent)
    {
        auto* table = new visitor_list_view_impl::VisitorTableView(context().context(), parent);
        QCoreApplication::processEvents();
        return table;
    }

    // The visitor's cell as the table shows it.
    QModelIndex cell(qint64 visitorId, int column) const
    {
        const int row = model()->rowOf(visitorId);
        return m_table->proxyModel()->mapFromSource(model()->index(row, column));
    }
    QPoint centreOf(const QModelIndex& index) const { return m_table->visualRect(index).center(); }

    // A move of the mouse to the viewport position, with the global position
    // in the event as the window system gives it.
    void moveTo(const QPoint& position, Qt::MouseButtons buttons = Qt::NoButton) const
    {
        QWidget* viewport = m_table->viewport();
        QMouseEvent move(QEvent::MouseMove, position, viewport->mapToGlobal(position), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    void moveTo(const QModelIndex& index) const { moveTo(centreOf(index)); }

    void leave() const
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_table->viewport(), &leave);
    }

private:
    std::unique_ptr<QWidget> m_window;
    visitor_list_view_impl::VisitorTableView* m_table;
};
