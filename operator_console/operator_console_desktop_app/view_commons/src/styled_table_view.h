#pragma once

#include <QTableView>

// The table every list of the console is shown in: it takes its colours,
// headers included, from the window's MPalette and follows its changes, and
// paints its cells with StyledItemDelegate so all tables select alike.
class StyledTableView : public QTableView
{
public:
    explicit StyledTableView(QWidget* parent = nullptr);

    // Subclasses that keep colours of their own extend it.
    virtual void updatePalette();
};
