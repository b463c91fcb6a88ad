/*
 * Finds the nearest scroll area, starting with the object itself and going up its parents, and
 * passes on its viewport's size changes.
 */
#include "impl/scroll_area_viewport_size_watcher.h"

#include "impl/widget_size_watcher.h"

#include <QScrollArea>

namespace text_message_pane_impl {

ScrollAreaViewportSizeWatcher::ScrollAreaViewportSizeWatcher(QObject* watched, QObject* parent)
    : QObject(parent)
{
    QScrollArea* scrollArea = nullptr;
    for (QObject* o = watched; o && !scrollArea; o = o->parent())
        scrollArea = qobject_cast<QScrollArea*>(o);
    if (!scrollArea) {
        // Deferred because the constructor is still running: the caller gets a valid pointer until
        // the event loop deletes it, and size() is invalid meanwhile.
        deleteLater();
        return;
    }
    m_viewportWatcher = new WidgetSizeWatcher(scrollArea->viewport(), this);
    connect(m_viewportWatcher, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_viewportWatcher, &WidgetSizeWatcher::changed, this,
            &ScrollAreaViewportSizeWatcher::changed);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::find(QObject* object)
{
    if (!object)
        return nullptr;
    // Direct children only, so that a watcher belonging to a nested object is not taken for this
    // one's.
    return object->findChild<ScrollAreaViewportSizeWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::findOrCreate(QObject* object)
{
    if (!object)
        return nullptr;
    if (ScrollAreaViewportSizeWatcher* watcher = find(object))
        return watcher;
    // The object is also the parent, which lets the next find() return this watcher.
    return new ScrollAreaViewportSizeWatcher(object, object);
}

QSize ScrollAreaViewportSizeWatcher::size() const
{
    return m_viewportWatcher ? m_viewportWatcher->size() : QSize();
}

} // namespace text_message_pane_impl
