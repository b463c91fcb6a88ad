/*
 * Puts a widget's subtree under an MPalette and reapplies it when needed. The constructor settles
 * which pointer governs the widget, subscribes to the palette's change signal and applies the
 * colours once. After that the signal drives applyPalette(), while a show event repeats just the
 * title bar step.
 */
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QDebug>
#include <QEvent>
#include <QWidget>
#include <QWindow>

MPaletteWatcher::MPaletteWatcher(MPalette* palette, QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    // The first pointer on a widget governs it: one attached earlier gives way.
    const QList<MPalettePointer*> earlier =
        widget->findChildren<MPalettePointer*>(QString(), Qt::FindDirectChildrenOnly);
    // A single pointer already leading to this palette is kept; none, several, or one to another
    // palette are replaced by a fresh one.
    if (earlier.size() != 1 || earlier.first()->palette() != palette) {
        qDeleteAll(earlier);
        MPalettePointer::attach(palette, widget);
    }
    widget->installEventFilter(this);
    connect(palette, &MPalette::changed, this, &MPaletteWatcher::applyPalette);
    applyPalette();
}

MPaletteWatcher::MPaletteWatcher(QWidget* widget)
    : MPaletteWatcher(MPalette::forObject(widget), widget)
{}

void MPaletteWatcher::applyPalette()
{
    const MPalette* palette = MPalette::forObject(m_widget);
    m_widget->setPalette(palette->palette());
    if (QWindow* window = m_widget->windowHandle())
        setNativeDarkTitleBar(window, palette->isDark());
    // Widgets that paint with palette colours of their own redraw too.
    const QList<QWidget*> descendants = m_widget->findChildren<QWidget*>();
    for (QWidget* descendant : descendants)
        descendant->update();
}

void MPaletteWatcher::setNativeDarkTitleBar(QWindow* window, bool dark)
{
    Q_UNUSED(dark);
    if (!window)
        qCritical() << "window argument in NULL";
}

bool MPaletteWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A widget has no window handle until its native window is created, so applyPalette() may have
    // skipped this step in the constructor; it is tried again at show.
    if (watched == m_widget && event->type() == QEvent::Show) {
        if (QWindow* window = m_widget->windowHandle())
            setNativeDarkTitleBar(window, MPalette::forObject(m_widget)->isDark());
    }
    return false;
}
