#include "impl/room_tab_chunk.h"

#include "impl/room_tab.h"

#include <QApplication>
#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTabChunk::RoomTabChunk(QWidget* list)
    : QWidget(list)
    , m_layout(new QVBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Grows with its tabs before it lays them out, as the list does.
    m_layout->setSizeConstraint(QLayout::SetMinimumSize);
}

int RoomTabChunk::count() const
{
    return m_layout->count();
}

RoomTab* RoomTabChunk::tabAt(int index) const
{
    const QLayoutItem* item = m_layout->itemAt(index);
    return item ? static_cast<RoomTab*>(item->widget()) : nullptr;
}

int RoomTabChunk::indexOf(const RoomTab* tab) const
{
    return m_layout->indexOf(tab);
}

void RoomTabChunk::insertTab(int index, RoomTab* tab)
{
    if (tab->parentWidget() == this) {
        m_layout->insertWidget(index, tab);
        settle();
        return;
    }
    // A new parent hides the tab and takes its focus away.
    const bool shown = !tab->isHidden();
    QWidget* focus = QApplication::focusWidget();
    if (!tab->isAncestorOf(focus))
        focus = nullptr;
    tab->setParent(this);
    m_layout->insertWidget(index, tab);
    if (shown)
        tab->show();
    if (focus)
        focus->setFocus();
    settle();
}

void RoomTabChunk::removeTab(RoomTab* tab)
{
    m_layout->removeWidget(tab);
    settle();
}

void RoomTabChunk::settle()
{
    // Now rather than on the next pass of the event loop: the list then
    // places its chunks on its own next pass, as it placed its tabs before,
    // and no frame shows a chunk still of its old height.
    m_layout->activate();
}

} // namespace room_tab_pane_impl
