#pragma once

#include "impl/visitor_table_row.h"

#include "graphics/dpi_info.h"
#include "visitor.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>

class Model;
class ModelEvent;
class ProfileUpdatedEvent;
class QTimer;
class ViewContext;
class VisitorTableConfig;

Q_DECLARE_METATYPE(const Visitor*)

namespace visitor_list_view_impl {

// The live visitor table: one row per visitor of the profile's pool, fourteen
// columns whose texts and icons are worked out when a visitor changes, not at
// every paint. Holds three pieces of view state because they change how cells
// look: the find text (green cells), the hovered cell (underlined links) and
// the frozen state (no rows come or go; visitors who leave stay grey).
class VisitorTableModel : public QAbstractTableModel
{
public:
    enum Role
    {
        LinkRole = Qt::UserRole + 1,
        VisitorRole = Qt::UserRole + 2,
        PagesToolTipRole = Qt::UserRole + 3,
    };

    // The view is the parent; it gives the font, the palette and the DPI of
    // the cells. The rows are first filled on the next pass of the event loop.
    VisitorTableModel(ViewContext* viewContext, QWidget* view);
    ~VisitorTableModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Never null: the pool's record, while frozen the copy of a departed
    // visitor, else (logged) a shared null visitor.
    const Visitor* visitor(qint64 visitorId) const;
    // Null outside the rows.
    const Visitor* visitorAt(int row) const;
    // -1 when the visitor has no row.
    int rowOf(qint64 visitorId) const;

    void setFindText(const QString& text);
    void setFindCaseSensitivity(Qt::CaseSensitivity cs);
    void setHoveredIndex(const QModelIndex& sourceIndex);
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }

    const VisitorTableConfig& config() const { return *m_config; }
    Model* model() const;

    // Rebuilds every row from the pool; nothing while the pool is loading.
    void reload();
    // The clock's tick: rewrites the Local Time column when the minute shown changed.
    void updateLocalTimes();

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId);
    void onVisitorPoolUpdated(const QList<qint64>& createdVisitors,
                              const QList<Visitor>& oldUpdatedVisitors,
                              const QList<Visitor>& deletedVisitors);
    void refreshChatStatusOfRoom(qint64 roomId);
    void refreshChatStatus(const QList<qint64>& visitorIds);
    void markDepartedVisitors(const QList<Visitor>& visitors);
    void updateRows(const QList<qint64>& visitorIds);
    void removeVisitorRows(const QList<qint64>& visitorIds);
    std::unique_ptr<VisitorTableRow> buildRow(const Visitor& visitor) const;
    void rebuildChatCell(VisitorTableRow& row, int chatStatus) const;
    bool matches(const QString& text) const;
    bool isInCurrentRoom(const VisitorTableRow& row) const;
    QVariant fontData(const VisitorTableRow& row, int column, bool hovered) const;
    QVariant backgroundData(const VisitorTableRow& row, int column) const;
    QVariant toolTipData(const VisitorTableRow& row, int column) const;
    QString toolTipText(const VisitorTableRow& row, int column) const;
    void emitCellChanged(int row, int column, int role);
    DpiInfo dpiInfo() const;
    int chatStatusOf(qint64 visitorId) const;

    ViewContext* m_viewContext;
    QPointer<QWidget> m_view;
    std::unique_ptr<VisitorTableConfig> m_config;
    QTimer* m_timer;
    QList<VisitorTableRow*> m_rows;
    QMap<qint64, Visitor> m_departedVisitors;
    QString m_findText;
    Qt::CaseSensitivity m_findCaseSensitivity = Qt::CaseSensitive;
    int m_hoveredColumn = -1;
    int m_hoveredRow = -1;
    bool m_frozen = false;
};

} // namespace visitor_list_view_impl
