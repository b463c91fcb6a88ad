/*
 * Stateless helpers that act directly on the widgets handed to them. The two focus functions walk
 * Qt's focus chain, which is a ring through the whole window, so each walk needs its own stopping
 * rule. Centring goes from centerOver() through centerOverRect() to fitIntoRect(), which does
 * plain rectangle arithmetic and touches no widget.
 */
#include "widget_util/widget_util.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

void WidgetUtil::flashWindow(QWidget* window)
{
    // The desktop decides how long and how often.
    QApplication::alert(window, 0);
}

bool WidgetUtil::isForegroundWindow(QWidget* window)
{
    return window && window->isActiveWindow();
}

void WidgetUtil::bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // Only the minimised flag is taken out of the current state, so a maximised or full-screen
    // window keeps that state when brought back.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

// One walk round the ring sorts the Tab widgets into three cases: those within `late` are
// collected, the last one within `anchor` becomes the insertion point, and the last one met before
// `anchor` is kept as a substitute. The collected widgets are relinked only after the walk, since
// changing the chain during it could skip or repeat widgets.
void WidgetUtil::moveInTabOrderAfter(QWidget* anchor, QWidget* late)
{
    const auto within = [](const QWidget* root, const QWidget* w) {
        return w == root || root->isAncestorOf(w);
    };
    // The whole chain once, from the window: a widget's focus widgets need not
    // follow it there (only those were moved by an earlier call).
    QWidget* after = nullptr;
    QWidget* beforeAnchor = nullptr;
    bool anchorPassed = false;
    QList<QWidget*> moved;
    QWidget* const window = anchor->window();
    QWidget* w = window;
    do {
        if (w == anchor)
            anchorPassed = true;
        if (w->focusPolicy() & Qt::TabFocus) {
            if (within(late, w))
                moved << w;
            else if (within(anchor, w))
                after = w;
            else if (!anchorPassed)
                beforeAnchor = w;
        }
        w = w->nextInFocusChain();
    } while (w != window);
    // An anchor with no Tab widget of its own, such as a plain label, gives way to the nearest Tab
    // widget before it. With neither, there is no place to insert after and the order stays as it
    // is.
    if (!after)
        after = beforeAnchor;
    if (!after)
        return;
    // Each widget goes after the one just placed, which keeps their order: X and Y moved after A
    // give A, X, Y. Always inserting after A would give A, Y, X.
    for (QWidget* next : moved) {
        QWidget::setTabOrder(after, next);
        after = next;
    }
}

QWidget* WidgetUtil::nextFocusWidget(QWidget* container, QWidget* start, bool next, bool wrap)
{
    if (!start)
        start = container->focusWidget() ? container->focusWidget() : container;
    const auto inside = [container](const QWidget* w) {
        return w == container || container->isAncestorOf(w);
    };
    const auto takesFocus = [](const QWidget* w) {
        return w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled();
    };
    const auto step = [](QWidget* w, bool forward) {
        return forward ? w->nextInFocusChain() : w->previousInFocusChain();
    };

    // The walk ends at the first widget outside the container or on returning to the start, so the
    // start itself is never the result of this loop.
    for (QWidget* w = step(start, next); w && w != start && inside(w); w = step(w, next)) {
        if (takesFocus(w))
            return w;
    }
    if (!wrap)
        return nullptr;
    // Around the end: the farthest such widget the other way.
    QWidget* farthest = nullptr;
    // Walking backwards from the start and keeping the last match finds the other end. With A, B,
    // C in the container and C as the start, going forward finds nothing; going back meets B, then
    // A, and A is returned.
    for (QWidget* w = step(start, !next); w && w != start && inside(w); w = step(w, !next)) {
        if (takesFocus(w))
            farthest = w;
    }
    return farthest;
}

void WidgetUtil::closeModalChildWidgets(QWidget* parent)
{
    const QList<QWidget*> children = parent->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->windowModality() != Qt::NonModal)
            child->close();
    }
}

void WidgetUtil::setFocusLater(QWidget* widget)
{
    // The widget is also the timer's context object, so Qt drops the call if the widget is
    // destroyed first.
    QTimer::singleShot(0, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

void WidgetUtil::moveBy(QWidget* widget, int dx, int dy)
{
    widget->setGeometry(widget->geometry().translated(dx, dy));
}

void WidgetUtil::centerOverRect(QWidget* window, const QRect& rect)
{
    QRect geometry = window->geometry();
    geometry.moveCenter(rect.center());
    window->setGeometry(geometry);

    // The frame includes the title bar and borders, the geometry does not. The frame is fitted to
    // the available area, and the shift of each of its edges is then applied to the geometry. A
    // frame whose left edge lies 8 px outside moves both left and right by 8, keeping its width; a
    // frame that is too large shrinks instead.
    const QRect frame = window->frameGeometry();
    const QRect fitted = fitIntoRect(frame, frame.size(), window->screen()->availableGeometry());
    window->setGeometry(window->geometry().adjusted(
        fitted.left() - frame.left(), fitted.top() - frame.top(), fitted.right() - frame.right(),
        fitted.bottom() - frame.bottom()));
}

void WidgetUtil::centerOver(QWidget* window, QWidget* other)
{
    centerOverRect(window, other->geometry());
}

// The bounds are applied after the minimum size and therefore win over it. Moving comes last, when
// the rectangle is no larger than the bounds, so correcting one edge cannot push the opposite one
// out. For example, 300 px wide at x 900 with a minimum of 400 and bounds from 0 to 999: the width
// grows to 400, and the right edge moves to 999, which puts the left at 600.
QRect WidgetUtil::fitIntoRect(const QRect& rect, const QSize& minimumSize, const QRect& bounds)
{
    QRect r = rect;
    if (r.width() < minimumSize.width())
        r.setWidth(minimumSize.width());
    if (r.height() < minimumSize.height())
        r.setHeight(minimumSize.height());
    if (bounds.width() < r.width())
        r.setWidth(bounds.width());
    if (bounds.height() < r.height())
        r.setHeight(bounds.height());
    if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    if (r.right() > bounds.right())
        r.moveRight(bounds.right());
    if (r.bottom() > bounds.bottom())
        r.moveBottom(bounds.bottom());
    return r;
}

Qt::WindowFlags WidgetUtil::dialogWindowFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint |
           Qt::WindowCloseButtonHint;
}

QWidget* WidgetUtil::windowOf(QObject* object)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (o->isWidgetType())
            return static_cast<QWidget*>(o)->window();
    }
    return nullptr;
}

QPixmap WidgetUtil::renderToPixmap(QWidget* widget)
{
    if (!widget)
        return QPixmap();
    const double ratio = widget->devicePixelRatioF();
    // The pixmap is sized in device pixels: 101 px at a ratio of 1.5 is 151.5, rounded to 152.
    // Setting the ratio on the pixmap lets render() go on painting in the widget's own
    // coordinates.
    QPixmap pixmap(int(std::lround(widget->width() * ratio)),
                   int(std::lround(widget->height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    widget->render(&pixmap, QPoint(0, 0), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

QSize WidgetUtil::listWidgetContentsSize(QListWidget* list)
{
    int width = 0;
    int height = 0;
    const int scrollBarWidth = list->verticalScrollBar()->sizeHint().width();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QIcon icon = qvariant_cast<QIcon>(item->data(Qt::DecorationRole));
        const QList<QSize> iconSizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
        const int iconWidth = iconSizes.isEmpty() ? 0 : iconSizes.first().width();
        const QVariant fontData = item->data(Qt::FontRole);
        const QFontMetrics metrics(fontData.isValid() ? qvariant_cast<QFont>(fontData) : QFont());
        // Four average characters allow for the padding around icon and text. An icon of 16, a
        // text of 60, an average character of 7 and a scroll bar of 15 make 16 + 60 + 28 + 15 =
        // 119. The widest row decides, while heights add up.
        const int rowWidth = iconWidth + metrics.horizontalAdvance(item->text()) +
                             4 * metrics.averageCharWidth() + scrollBarWidth;
        width = std::max(width, rowWidth);
        height += list->sizeHintForRow(row);
    }
    height += list->horizontalScrollBar()->sizeHint().height();
    // An empty list leaves the width at 0 and so keeps its current width.
    return QSize(width == 0 ? list->width() : width, height == 0 ? list->height() : height);
}

void WidgetUtil::setListWidgetItemsFont(QListWidget* list, const QFont& font)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setData(Qt::FontRole, font);
}
