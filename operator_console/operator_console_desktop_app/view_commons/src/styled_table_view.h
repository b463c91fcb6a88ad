#pragma once

#include <QTableView>

// The table every list of the console is shown in: it takes its colours,
// headers included, from the window's MPalette and follows its changes, and
// paints its cells with StyledItemDelegate so all tables select alike.
class StyledTableView : public QTableView
{
public:
    explicit StyledTableView(QWidget* parent = nullptr);

    // The console's lists with movable columns: the kit's thin scroll bars
    // scrolling per pixel, one whole row selected at a time, columns at
    // least 20 px wide that do not light up with the selection, no row header.
    void setUpMovableColumnList();

    // Subclasses that keep colours of their own extend it.
    virtual void updatePalette();
};
