/*
 * Stores the wanted position and opens the menu from a zero timer, so popup() returns before it
 * shows; a second call before then replaces the position.
 */
#include "context_menu/context_menu_base.h"

#include <QCursor>
#include <QTimer>

ContextMenuBase::ContextMenuBase(QWidget* parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ContextMenuBase::~ContextMenuBase() = default;

void ContextMenuBase::popup()
{
    popup(QCursor::pos());
}

void ContextMenuBase::popup(QPoint pos)
{
    m_pos = pos;
    QTimer::singleShot(0, this, &ContextMenuBase::popupByTimer);
}

void ContextMenuBase::popupByTimer()
{
    QMenu::popup(m_pos);
}
