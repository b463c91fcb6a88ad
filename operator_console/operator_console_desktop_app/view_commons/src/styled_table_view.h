#pragma once

#include <QList>
#include <QString>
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

    // The look of the lists: no frame, the kit's scroll bars scrolling by
    // pixel, one whole row selected at a time, movable columns of at least
    // 20 pixels, no row numbers.
    void setUpListLook();
    // The column layout kept under "Layout" of the profile's UI preferences
    // `prefsName`. When none is stored or the header refuses it: the widths
    // given (at 96 DPI, in column order) and the sort indicator given, stored
    // at once. False then.
    bool restoreHeaderLayout(const QString& profileName, const QString& prefsName,
                             const QList<int>& defaultWidths, int sortColumn,
                             Qt::SortOrder sortOrder);
    void saveHeaderLayout(const QString& profileName, const QString& prefsName) const;
};
