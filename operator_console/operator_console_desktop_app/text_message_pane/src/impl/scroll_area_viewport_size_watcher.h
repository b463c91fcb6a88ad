#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

namespace text_message_pane_impl {

class WidgetSizeWatcher;

// Tells when the viewport of the scroll area an object lies in is resized.
// Outside any scroll area it goes away on the next turn.
class ScrollAreaViewportSizeWatcher : public QObject
{
    Q_OBJECT

public:
    ScrollAreaViewportSizeWatcher(QObject* watched, QObject* parent);

    // The object's own watcher (a direct child), made when it has none; null
    // for a null object.
    static ScrollAreaViewportSizeWatcher* findOrCreate(QObject* object);
    static ScrollAreaViewportSizeWatcher* find(QObject* object);

    // Invalid without a viewport.
    QSize size() const;

signals:
    void changed();

private:
    QPointer<WidgetSizeWatcher> m_viewportWatcher;
};

} // namespace text_message_pane_impl
