#pragma once

#include "web_page.h"

#include <QAbstractTableModel>
#include <QList>

class Model;
class ModelEvent;

namespace visitor_navigations_view_impl {

// One row per page the visitor has seen: number, enter time, duration, URL.
// It follows the visitor's pages with the smallest row operations (runs of
// removed rows, in-place updates or single moves, sorted inserts), so the
// table keeps its selection and scroll position while the visitor browses.
class VisitorNavigationTableModel : public QAbstractTableModel
{
public:
    enum Column
    {
        NumberColumn = 0,
        EnterTimeColumn = 1,
        DurationColumn = 2,
        UrlColumn = 3,
        ColumnCount = 4
    };

    // `view` is the table: its palette and selection model are used.
    VisitorNavigationTableModel(Model* model, QObject* view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    qint64 visitorId() const { return m_visitorId; }
    // Reloads only for another id.
    void setVisitorId(qint64 visitorId);
    void setHoverIndex(const QModelIndex& index);
    // Turns the visitor's current pages into row operations.
    void mergePages(const QList<WebPage>& pages);

    // The page a row shows.
    const WebPage& pageAt(int row) const { return m_pages[m_rows[row]]; }

private:
    void onModelEvent(const ModelEvent& event);
    void reload();
    bool lessThan(const WebPage& a, const WebPage& b) const;
    int rowOfPageNumber(int pageNumber) const;
    // The first row whose page is not before `page`, and the first after it.
    int lowerBoundRow(const WebPage& page) const;
    int upperBoundRow(const WebPage& page) const;
    void removePages(const QList<int>& pageNumbers);
    void updatePage(const WebPage& page);
    void insertPage(const WebPage& page);
    void sortRows();
    void dropHoverBeyondRows();

    Model* m_model;
    QObject* m_view;
    qint64 m_visitorId = 0;
    // Ascending page numbers.
    QList<WebPage> m_pages;
    // Row r shows m_pages[m_rows[r]].
    QList<int> m_rows;
    int m_sortColumn = NumberColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QModelIndex m_hoverIndex;
};

} // namespace visitor_navigations_view_impl
