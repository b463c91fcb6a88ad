#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QHeaderView;

// A table's column layout (order, widths, hidden columns and sort indicator)
// kept under "Layout" in one location of a profile's UI preferences.
class TableLayoutPrefs
{
public:
    TableLayoutPrefs(const QString& profileName, const QString& name);

    // The stored layout; when none is stored or it cannot be read, the
    // columns get the 96-DPI widths, scaled, and the sort indicator, and
    // that layout is stored at once.
    // True when the stored layout came back; otherwise the defaults are set and stored.
    bool restore(QHeaderView* header, const QList<int>& defaultWidths, int sortColumn,
                 Qt::SortOrder sortOrder) const;
    void save(const QHeaderView* header) const;
    QByteArray storedState() const;

private:
    QString m_profileName;
    QString m_name;
};
