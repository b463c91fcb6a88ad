#include "impl/message_list_layout.h"

#include <QEvent>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace text_message_pane_impl {

MessageListLayout::MessageListLayout(QWidget* list)
    : QLayout(list)
{
    // The list grows before its rows are placed: otherwise a new row is
    // first squeezed into the old height.
    setSizeConstraint(QLayout::SetMinimumSize);
}

MessageListLayout::~MessageListLayout()
{
    for (const Row& row : std::as_const(m_rows)) {
        if (QWidget* widget = row.item->widget())
            widget->removeEventFilter(this);
        delete row.item;
    }
}

void MessageListLayout::addItem(QLayoutItem* item)
{
    const qsizetype index = m_rows.size();
    m_rows.append(Row{item});
    m_changed.append(index);
    if (QWidget* widget = item->widget()) {
        m_indexOfWidget.insert(widget, index);
        widget->installEventFilter(this);
    }
    // Only this row changed: no need to read the others again.
    QLayout::invalidate();
}

int MessageListLayout::count() const
{
    return int(m_rows.size());
}

QLayoutItem* MessageListLayout::itemAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index].item : nullptr;
}

QLayoutItem* MessageListLayout::takeAt(int index)
{
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    QLayoutItem* item = m_rows.takeAt(index).item;
    if (QWidget* widget = item->widget()) {
        widget->removeEventFilter(this);
        m_indexOfWidget.remove(widget);
    }
    for (qsizetype i = index; i < m_rows.size(); ++i) {
        if (const QWidget* widget = m_rows[i].item->widget())
            m_indexOfWidget.insert(widget, i);
    }
    QList<qsizetype> changed;
    changed.reserve(m_changed.size() + 1);
    for (qsizetype i : std::as_const(m_changed)) {
        if (i != index)
            changed.append(i < index ? i : i - 1);
    }
    // The rows below move up.
    if (index < m_rows.size())
        changed.append(index);
    m_changed = changed;
    // Only this row changed: no need to read the others again.
    QLayout::invalidate();
    return item;
}

int MessageListLayout::indexOf(const QWidget* widget) const
{
    return int(m_indexOfWidget.value(widget, -1));
}

Qt::Orientations MessageListLayout::expandingDirections() const
{
    return {};
}

int MessageListLayout::rowSpacing() const
{
    QWidget* list = parentWidget();
    if (!list)
        return 0;
    // As a vertical box layout spaces its rows.
    const int metric = list->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, list);
    if (metric >= 0)
        return metric;
    return std::max(0, list->style()->combinedLayoutSpacing(QSizePolicy::DefaultType,
                                                            QSizePolicy::DefaultType, Qt::Vertical,
                                                            nullptr, list));
}

int MessageListLayout::nextTop(qsizetype index, int spacing) const
{
    const Row& row = m_rows[index];
    return row.empty ? row.top : row.top + row.height + spacing;
}

void MessageListLayout::markChanged(qsizetype index)
{
    Row& row = m_rows[index];
    // Also while the row is being placed: placing a row of nested rows
    // lays those out, which may change its height again.
    if (!row.stale)
        m_changed.append(index);
    row.stale = true;
}

void MessageListLayout::refresh(bool placing) const
{
    if (m_changed.isEmpty())
        return;
    // Rows marked while this runs come back in the list.
    QList<qsizetype> changed;
    changed.swap(m_changed);
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    const int spacing = rowSpacing();
    QList<qsizetype> unplaced;
    qsizetype next = 0;
    qsizetype i = changed.first();
    while (i < m_rows.size()) {
        const int top = i == 0 ? 0 : nextTop(i - 1, spacing);
        const int bottomAbove = i == 0 ? 0 : m_rows[i - 1].bottom;
        Row& row = m_rows[i];
        const bool listed = next < changed.size() && changed[next] == i;
        if (listed)
            ++next;
        else if (row.top == top && row.bottom == (row.empty ? bottomAbove : top + row.height)) {
            // This row keeps its place, and so do those down to the next changed one.
            if (next == changed.size())
                break;
            i = changed[next];
            continue;
        }
        if (row.stale) {
            const bool empty = row.item->isEmpty();
            const int height = empty ? 0 : row.item->sizeHint().height();
            if (empty != row.empty || height != row.height)
                row.placed = false;
            row.empty = empty;
            row.height = height;
            row.stale = false;
        }
        if (row.top != top) {
            row.top = top;
            row.placed = false;
        }
        if (!row.placed && placing) {
            place(row);
            row.placed = true;
        }
        if (!row.empty)
            m_widest = std::max(m_widest, row.item->sizeHint().width());
        row.bottom = row.empty ? bottomAbove : row.top + row.height;
        if (!row.placed)
            unplaced.append(i);
        ++i;
    }
    m_changed.append(unplaced);
}

void MessageListLayout::place(Row& row) const
{
    if (row.empty)
        return;
    QRect where(m_area.left(), m_area.top() + row.top, m_area.width(), row.height);
    row.item->setGeometry(where);
    // A row wraps its text to a new width as it takes it: its height for
    // that width is known now, not after another round of layout requests.
    if (QWidget* widget = row.item->widget(); widget && widget->layout())
        widget->layout()->activate();
    const int height = row.item->sizeHint().height();
    if (height != row.height) {
        row.height = height;
        where.setHeight(height);
        row.item->setGeometry(where);
    }
}

QSize MessageListLayout::contentSize(int width) const
{
    const QMargins margins = contentsMargins();
    const int height = m_rows.isEmpty() ? 0 : m_rows.last().bottom;
    return QSize(width + margins.left() + margins.right(),
                 height + margins.top() + margins.bottom());
}

QSize MessageListLayout::sizeHint() const
{
    refresh(false);
    return contentSize(m_widest);
}

QSize MessageListLayout::minimumSize() const
{
    refresh(false);
    const QSize size = contentSize(0);
    m_toldHeight = size.height();
    // Any width: the rows wrap to the list's, never widen it.
    return QSize(0, size.height());
}

void MessageListLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    if (area.width() != m_area.width() || area.topLeft() != m_area.topLeft()) {
        m_changed.clear();
        m_changed.reserve(m_rows.size());
        for (qsizetype i = 0; i < m_rows.size(); ++i) {
            m_rows[i].placed = false;
            m_changed.append(i);
        }
        m_widest = 0;
    }
    m_area = area;
    refresh(true);
    // Rows that wrapped to the width changed the list's height.
    if (contentSize(0).height() != m_toldHeight)
        invalidate();
}

void MessageListLayout::invalidate()
{
    // A row whose widget changed its size hints invalidates the layout
    // without an event to the row, and without saying which row: read them
    // again. Their items keep their hints until those change, so a row that
    // did not change costs a look.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        markChanged(i);
    QLayout::invalidate();
}

bool MessageListLayout::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutRequest || type == QEvent::ShowToParent ||
        type == QEvent::HideToParent) {
        // Only this row's height may have changed.
        const qsizetype index = m_indexOfWidget.value(static_cast<QWidget*>(watched), -1);
        if (index >= 0)
            markChanged(index);
    }
    return QLayout::eventFilter(watched, event);
}

} // namespace text_message_pane_impl
