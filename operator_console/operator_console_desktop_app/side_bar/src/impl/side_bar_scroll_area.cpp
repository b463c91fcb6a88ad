/*
 * Scrolls its content vertically and, on each resize, fixes the content's width to the area's own.
 */
#include "impl/side_bar_scroll_area.h"

#include "mscroll/m_scroll_bar.h"

#include <QEvent>
#include <QPalette>

namespace side_bar_impl {

SideBarScrollArea::SideBarScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    QPalette transparent;
    transparent.setBrush(QPalette::All, QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

bool SideBarScrollArea::event(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (QWidget* content = widget())
            content->setFixedWidth(width());
    }
    return QScrollArea::event(event);
}

} // namespace side_bar_impl
