/*
 * Shows a box inside a window by wrapping it in a scroll area that an overlay hosts. popup() picks
 * the window and popupInWindow() does the rest: it settles the palette, remembers the focus,
 * builds scroll area and overlay, and ties the overlay's end to the box's. The destructor uses the
 * remembered focus to hand it back.
 */
#include "popup_box/popup_box.h"

#include "mscroll/m_scroll_area.h"
#include "overlay/overlay_widget.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>
#include <QTimer>

PopupBox::PopupBox(QWidget* parent)
    : QWidget(parent)
    , m_paletteWatcher(new MPaletteWatcher(this))
    , m_paletteFromParent(parent != nullptr)
{}

PopupBox::~PopupBox()
{
    // Once the overlay is gone too, and only when the focus went with it:
    // focus that a triggered action gave to another widget stays there.
    const QPointer<QWidget> before = m_focusBefore;
    if (!before)
        return;
    // The zero timer fires from the event loop, when this box no longer exists, so the lambda
    // holds its own copy of the pointer. With before as context, the call is dropped if that
    // widget dies first.
    QTimer::singleShot(0, before, [before] {
        QWidget* now = QApplication::focusWidget();
        const bool lost = !now || now == before->window();
        if (lost && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::PopupFocusReason);
    });
}

void PopupBox::setCentered(bool centered)
{
    m_centered = centered;
}

void PopupBox::setAdjustToContents(bool adjust)
{
    m_adjustToContents = adjust;
    if (adjust && m_scrollArea)
        m_scrollArea->updateGeometry();
}

void PopupBox::popup()
{
    QWidget* target = window();
    // A box that is its own window has no surrounding window to appear in.
    if (target == this)
        target = QApplication::activeWindow();
    if (!target) {
        qCritical() << "No activeWindow found";
        deleteLater();
        return;
    }
    popupInWindow(target);
}

void PopupBox::popupInWindow(QWidget* window)
{
    // The constructor's watcher was bound to the palette found without a parent, so it is swapped
    // once for one on this window's palette.
    if (!m_paletteFromParent) {
        delete m_paletteWatcher;
        m_paletteWatcher = new MPaletteWatcher(MPalette::forObject(window), this);
        m_paletteFromParent = true;
    }
    // Read before the overlay is shown, as showing it may move the focus.
    m_focusBefore = QApplication::focusWidget();
    auto* overlay = new OverlayWidget(window);
    auto* scrollArea = new MScrollArea(this, nullptr);
    m_scrollArea = scrollArea;
    // The scroll area is no stop of its own: the box (a menu) takes the keys.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    if (focusPolicy() != Qt::NoFocus)
        scrollArea->setFocusProxy(this);
    // The box paints the pop-up, not the viewport.
    QPalette palette = scrollArea->viewport()->palette();
    palette.setBrush(QPalette::Window, Qt::transparent);
    scrollArea->viewport()->setPalette(palette);

    const QPoint position = m_centered ? QPoint() : window->mapFromGlobal(QCursor::pos());
    overlay->setHostedWidget(scrollArea, position);
    overlay->setCloseOnOutsideClick(true);
    setAutoFillBackground(false);
    // Deferred, because destroyed is emitted while the box is still being torn down.
    connect(this, &QObject::destroyed, overlay, &QObject::deleteLater);
    overlay->show();
}

bool PopupBox::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && m_adjustToContents && m_scrollArea)
        m_scrollArea->updateGeometry();
    return QWidget::event(event);
}
