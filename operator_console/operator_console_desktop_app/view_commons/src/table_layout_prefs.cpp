/*
 * Stores a header's layout as the bytes of QHeaderView::saveState and puts it back. When that
 * fails, restore applies the defaults and saves them, so the next call finds a layout.
 */
#include "table_layout_prefs.h"

#include "graphics/dpi_info.h"
#include "ui_prefs/ui_prefs.h"

#include <QHeaderView>

namespace {

const QString& layoutKey()
{
    static const QString key = QStringLiteral("Layout");
    return key;
}

} // namespace

TableLayoutPrefs::TableLayoutPrefs(const QString& profileName, const QString& name)
    : m_profileName(profileName)
    , m_name(name)
{}

bool TableLayoutPrefs::restore(QHeaderView* header, const QList<int>& defaultWidths, int sortColumn,
                               Qt::SortOrder sortOrder) const
{
    // An empty array is refused like a damaged one, so a first run and unreadable data both go on
    // to the defaults.
    if (header->restoreState(storedState()))
        return true;
    const DpiInfo dpi(header);
    // The header must already have its columns. A default of 100 becomes 150 at 144 DPI.
    for (int column = 0; column < defaultWidths.size(); ++column)
        header->resizeSection(column, dpi.scaled(defaultWidths[column]));
    header->setSortIndicator(sortColumn, sortOrder);
    save(header);
    return false;
}

void TableLayoutPrefs::save(const QHeaderView* header) const
{
    UiPrefs(m_profileName, m_name).setValue(layoutKey(), header->saveState());
}

QByteArray TableLayoutPrefs::storedState() const
{
    return UiPrefs(m_profileName, m_name).value(layoutKey(), QByteArray()).toByteArray();
}
