/*
 * Filters the events of one widget to signal its resizes, and schedules its own deletion when the
 * widget is about to be deleted through deleteLater().
 */
#include "impl/widget_size_watcher.h"

#include <QEvent>
#include <QWidget>

namespace text_message_pane_impl {

WidgetSizeWatcher::WidgetSizeWatcher(QWidget* watched, QObject* parent)
    : QObject(parent)
    , m_watched(watched)
{
    // Deletion waits for the event loop, so the pointer the caller gets from new stays valid for
    // now.
    if (!watched) {
        deleteLater();
        return;
    }
    watched->installEventFilter(this);
}

QSize WidgetSizeWatcher::size() const
{
    return m_watched ? m_watched->size() : QSize(-1, -1);
}

bool WidgetSizeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched) {
        if (event->type() == QEvent::Resize)
            emit changed();
        else if (event->type() == QEvent::DeferredDelete)
            deleteLater();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace text_message_pane_impl
