#include "palette_watcher/m_palette_follower.h"

#include "palette/m_palette.h"

#include <QEvent>
#include <QWidget>

MPaletteFollower::MPaletteFollower(QWidget* widget, std::function<void()> onChange)
    : QObject(widget)
    , m_widget(widget)
    , m_onChange(std::move(onChange))
{
    bind();
    widget->installEventFilter(this);
}

void MPaletteFollower::bind()
{
    disconnect(m_connection);
    m_palette = MPalette::forObject(m_widget);
    m_connection = connect(m_palette, &MPalette::changed, this, [this] { m_onChange(); });
}

// A new parent reaches only the widget moved, but a window's palette reaches
// its descendants as a palette change; a show catches what neither told.
bool MPaletteFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::PaletteChange:
        case QEvent::Show:
            if (MPalette::forObject(m_widget) != m_palette) {
                bind();
                m_onChange();
            }
            break;
        default:
            break;
        }
    }
    return false;
}
