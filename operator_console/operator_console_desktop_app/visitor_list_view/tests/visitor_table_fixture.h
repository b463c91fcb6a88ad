#pragma once

#include "impl/visitor_table_model.h"
#include "visitor_test_data.h"

#include "config_sections.h"
#include "manual_clock.h"
#include "model.h"
#include "profile.h"
#include "view_context.h"
#include "view_context_fixture.h"
#include "visitor_pool.h"
#include "visitor_table_config.h"
#include "visitor_to_room_relations.h"

#include <QColor>
#include <QCoreApplication>
#include <QModelIndex>
#include <QWidget>

#include <functional>
#include <memory>

// One open profile with visitor monitoring on, a manual clock and a widget to
// parent the table model.
class VisitorTableFixture
{
public:
    VisitorTableFixture()
        : m_clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0, 30), Qt::UTC))
    {
        m_context.profile()->reload(ConfigSections({new VisitorTableConfig}));
        pool()->setVisitorMonitoringOn();
    }
    ~VisitorTableFixture() { m_view.reset(); }

    ManualClock& clock() { return m_clock; }
    ViewContextFixture& context() { return m_context; }
    QWidget* view() const { return m_view.get(); }
    VisitorPool* pool() const { return m_context.context()->model()->visitorPool(); }

    // Filled by the queued first reload.
    visitor_list_view_impl::VisitorTableModel* makeModel()
    {
        auto* model = new visitor_list_view_impl::VisitorTableModel(m_context.context(), view());
        QCoreApplication::processEvents();
        return model;
    }

    void add(const VisitorTestData& data) { pool()->addOrUpdateVisitor(data.snapshot()); }
    void addVisitor(qint64 id, int presence = 1)
    {
        VisitorTestData data;
        data.id = id;
        data.presence = presence;
        add(data);
    }

    // Lets the others browse on and the listed ones go stale, then lets the
    // pool forget them. False when the pool kept one.
    bool removeFromPool(const QList<qint64>& ids)
    {
        m_clock.advance(Visitor::navigationStaleMillis + 1000);
        const QList<Visitor*> visitors = pool()->visitors();
        for (const Visitor* visitor : visitors) {
            if (!ids.contains(visitor->visitorId()))
                pool()->updateVisitorNavigations(
                    visitor->visitorId(),
                    {WebPage(1, "https://shop.example/lamps", 0, Clock::currentMSecsSinceEpoch())});
        }
        QMetaObject::invokeMethod(pool(), "onService");
        for (qint64 id : ids) {
            if (pool()->containsVisitor(id))
                return false;
        }
        return true;
    }

    void setRelations(const QHash<qint64, qint64>& relations)
    {
        m_context.context()->model()->visitorToRoomRelations()->setRelations(relations);
    }

    // The light green of a cell that matches the find text.
    static bool isFindMarked(const QModelIndex& index)
    {
        return index.data(Qt::BackgroundRole).value<QColor>() == QColor(0xbaefba);
    }

    void changeConfig(const std::function<void(VisitorTableConfig&)>& change)
    {
        VisitorTableConfig config = VisitorTableConfig::getFrom(m_context.profile());
        change(config);
        config.saveTo(m_context.profile());
        QCoreApplication::processEvents();
    }

private:
    ManualClock m_clock;
    ViewContextFixture m_context;
    std::unique_ptr<QWidget> m_view = std::make_unique<QWidget>();
};
