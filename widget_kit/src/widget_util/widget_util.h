#pragma once

#include <Qt>

class QFont;
class QListWidget;
class QObject;
class QPixmap;
class QRect;
class QSize;
class QWidget;

// Window-level chores shared by every window of the program. GUI thread only.
class WidgetUtil
{
public:
    // Draws attention to the window's task-bar entry.
    static void flashWindow(QWidget* window);
    static bool isForegroundWindow(QWidget* window);
    // Shown, raised, active and no longer minimised.
    static void bringToFront(QWidget* window);

    // The next (or previous) visible, enabled widget that takes the focus,
    // never outside the container; null when there is none, also after
    // wrapping around. Without a start, the container's focus widget.
    static QWidget* nextFocusWidget(QWidget* container, QWidget* start, bool next, bool wrap);
    // A widget made after its window goes with its children to the end of the
    // window's Tab order: this puts them, in their order, right after
    // `anchor` and its children, where they would be had they been made
    // with it. Nothing when neither has a widget that takes the focus.
    static void moveInTabOrderAfter(QWidget* anchor, QWidget* late);
    // Closes every modal descendant, so nothing modal outlives its parent.
    static void closeModalChildWidgets(QWidget* parent);
    // After the current event has been handled; nothing if the widget is gone.
    static void setFocusLater(QWidget* widget);
    static void moveBy(QWidget* widget, int dx, int dy);
    // Centred over the rectangle, the frame kept on the window's screen.
    static void centerOverRect(QWidget* window, const QRect& rect);
    static void centerOver(QWidget* window, QWidget* other);
    // Grown to the minimum size, shrunk to the bounds and moved inside them.
    static QRect fitIntoRect(const QRect& rect, const QSize& minimumSize, const QRect& bounds);
    // Title, system menu and close button; no context help button.
    static Qt::WindowFlags dialogWindowFlags();
    // The window of the object's nearest widget (the object included), or null.
    static QWidget* windowOf(QObject* object);
    // At the widget's device pixel ratio; null for a null widget.
    static QPixmap renderToPixmap(QWidget* widget);
    // Big enough to show every item without scrolling.
    static QSize listWidgetContentsSize(QListWidget* list);
    static void setListWidgetItemsFont(QListWidget* list, const QFont& font);
};
