/*
 * Keeps a column of rows that are made once and then reused: clearing empties them but does not
 * remove them. A derived class adds its rows with addRow() and calls updateVisibility() after
 * changing values, since neither addRow() nor a row's own setters do so here.
 */
#include "room_details_rows_section.h"

#include "room_details_info_widget.h"
#include "room_details_metrics.h"

#include <QVBoxLayout>

namespace side_bar_impl {

RoomDetailsRowsSection::RoomDetailsRowsSection(QWidget* parent)
    : QWidget(parent)
    , m_rowsLayout(new QVBoxLayout)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(roomDetailsMetrics().spacing);
    m_rowsLayout->setContentsMargins(roomDetailsMetrics().margins);
    m_rowsLayout->setSpacing(roomDetailsMetrics().spacing);
    outer->addLayout(m_rowsLayout);
}

// Rows stand, and appear in text(), in the order they were added. The section owns the row; the
// caller may keep the pointer as long as the section lives.
RoomDetailsInfoWidget* RoomDetailsRowsSection::addRow(const QString& title)
{
    auto* row = new RoomDetailsInfoWidget(this);
    row->setTitle(title);
    m_rowsLayout->addWidget(row);
    m_rows.append(row);
    return row;
}

void RoomDetailsRowsSection::clear()
{
    for (RoomDetailsInfoWidget* row : m_rows)
        row->clear();
    updateVisibility();
}

QString RoomDetailsRowsSection::text() const
{
    QString text;
    for (const RoomDetailsInfoWidget* row : m_rows) {
        if (!row->isEmpty())
            text += row->text() + QLatin1Char('\n');
    }
    return text;
}

// With one filled row out of three, two rows hide and the section shows; with none filled, the
// section hides too.
void RoomDetailsRowsSection::updateVisibility()
{
    bool anyShown = false;
    for (RoomDetailsInfoWidget* row : m_rows) {
        row->setVisible(!row->isEmpty());
        anyShown = anyShown || !row->isEmpty();
    }
    // Shown without a parent it would open as a window of its own.
    if (anyShown && !parentWidget())
        return;
    setVisible(anyShown);
}

} // namespace side_bar_impl
