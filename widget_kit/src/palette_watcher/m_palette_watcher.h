#pragma once

#include <QObject>

class MPalette;
class QWidget;
class QWindow;

// Keeps a widget (usually a window) in step with its MPalette: sets its
// QPalette, matches the native title bar and repaints every descendant on
// each change of the palette. Lives as long as the widget.
class MPaletteWatcher : public QObject
{
public:
    // Makes the palette the one of the widget's subtree.
    MPaletteWatcher(MPalette* palette, QWidget* widget);
    // The palette that governs the widget now, attached to the widget itself.
    explicit MPaletteWatcher(QWidget* widget);

    void applyPalette();

    // The desktop draws window frames itself here; only a null window is
    // reported.
    static void setNativeDarkTitleBar(QWindow* window, bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
};
