#include "styled_table_view.h"

#include "styled_item_delegate.h"

#include "graphics/dpi_info.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"
#include "ui_prefs/ui_prefs.h"

#include <QByteArray>
#include <QHeaderView>
#include <QPalette>

namespace {

const QString& layoutKey()
{
    static const QString key = QStringLiteral("Layout");
    return key;
}

} // namespace

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new StyledItemDelegate(this));
    // Virtual, so a subclass's override runs on changes; at construction only
    // this class's part exists.
    connect(MPalette::forObject(this), &MPalette::changed, this, [this] { updatePalette(); });
    StyledTableView::updatePalette();
}

void StyledTableView::updatePalette()
{
    const QPalette& palette = MPalette::forObject(this)->palette();
    setPalette(palette);
    horizontalHeader()->setPalette(palette);
    verticalHeader()->setPalette(palette);
}

void StyledTableView::setUpListLook()
{
    setFrameStyle(0);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(20);
    verticalHeader()->hide();
}

bool StyledTableView::restoreHeaderLayout(const QString& profileName, const QString& prefsName,
                                          const QList<int>& defaultWidths, int sortColumn,
                                          Qt::SortOrder sortOrder)
{
    QHeaderView* header = horizontalHeader();
    const QByteArray state =
        UiPrefs(profileName, prefsName).value(layoutKey(), QByteArray()).toByteArray();
    if (header->restoreState(state))
        return true;
    const DpiInfo dpi(this);
    for (int column = 0; column < defaultWidths.size(); ++column)
        header->resizeSection(column, dpi.scaled(defaultWidths.at(column)));
    header->setSortIndicator(sortColumn, sortOrder);
    saveHeaderLayout(profileName, prefsName);
    return false;
}

void StyledTableView::saveHeaderLayout(const QString& profileName, const QString& prefsName) const
{
    UiPrefs(profileName, prefsName).setValue(layoutKey(), horizontalHeader()->saveState());
}
