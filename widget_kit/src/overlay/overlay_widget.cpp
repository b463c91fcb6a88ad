/*
 * Covers a parent widget with a dimming layer and keeps one hosted widget placed on top of it. A
 * resize of the parent reaches eventFilter(), which refits the overlay; the overlay's own resize,
 * a layout request or a short timer then leads to layoutHostedWidget(), and hostedWidgetGeometry()
 * chooses between centred, positioned and maximized. The release of Escape, a click beside the
 * content and the destruction of the content end in deleteLater(), so the overlay goes once
 * control is back in the event loop.
 */
#include "overlay/overlay_widget.h"

#include "mlabel/mouse_click_watcher.h"
#include "overlay/overlay_widget_close_button.h"
#include "widget_util/widget_util.h"

#include "graphics/dpi_info.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {

bool isEscape(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Back;
}

// The first widget of the class among the descendants, in child order, depth first.
QWidget* findDescendant(QWidget* root, const char* className)
{
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        // inherits() compares class names through the meta-object, so subclasses match too and the
        // class need not be known here.
        if (widget->inherits(className))
            return widget;
        if (QWidget* found = findDescendant(widget, className))
            return found;
    }
    return nullptr;
}

} // namespace

OverlayWidget::OverlayWidget(QWidget* parent)
    : QWidget(parent)
    , m_margin(DpiInfo(this).scaled(20))
{
    auto* timer = new QTimer(this);
    // Each resize restarts the timer, so a run of resizes ends in one extra layout 10 ms after the
    // last.
    timer->setSingleShot(true);
    timer->setInterval(10);
    connect(timer, &QTimer::timeout, this, &OverlayWidget::layoutHostedWidget);
    m_relayoutTimer = timer;
    if (parent)
        parent->installEventFilter(this);
    auto* clickWatcher = new MouseClickWatcher(this);
    connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &OverlayWidget::onClicked);
    fitToParent();
    // Without a parent it would become a window of its own.
    if (parent)
        show();
}

OverlayWidget::~OverlayWidget() = default;

OverlayWidgetCloseButton* OverlayWidget::showWidget(QWidget* widget, QWidget* parent)
{
    // The overlay belongs to the parent and the button to the overlay, so the caller deletes
    // neither.
    auto* overlay = new OverlayWidget(parent);
    overlay->setHostedWidget(widget, QPoint());
    return new OverlayWidgetCloseButton(overlay);
}

void OverlayWidget::setHostedWidget(QWidget* widget, const QPoint& position)
{
    // The old widget's destroyed signal would delete the overlay as well, so it is disconnected
    // before the widget is deleted.
    if (m_hostedWidget) {
        disconnect(m_hostedWidget, &QObject::destroyed, this, &QObject::deleteLater);
        delete m_hostedWidget.data();
    }
    m_hostedWidget = widget;
    m_position = position;
    if (!widget)
        return;
    widget->setParent(this);
    // Closing the hosted widget deletes it, and its destroyed signal then takes the overlay along.
    widget->setAttribute(Qt::WA_DeleteOnClose);
    setFocusProxy(widget);
    // The overlay goes with its content.
    connect(widget, &QObject::destroyed, this, &QObject::deleteLater);
    widget->setGeometry(hostedWidgetGeometry());
    widget->show();
}

void OverlayWidget::setCloseOnOutsideClick(bool on)
{
    m_closeOnOutsideClick = on;
}

void OverlayWidget::setCloseOnEscape(bool on)
{
    m_closeOnEscape = on;
}

void OverlayWidget::setAlwaysMaximized(bool on)
{
    if (on == m_alwaysMaximized)
        return;
    m_alwaysMaximized = on;
    layoutHostedWidget();
}

void OverlayWidget::setCloseButtonVisible(bool visible)
{
    if (auto* button = findChild<OverlayWidgetCloseButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setVisible(visible);
}

void OverlayWidget::fitToParent()
{
    QWidget* parent = parentWidget();
    if (!parent) {
        qCritical() << "parentWidget == nullptr";
        return;
    }
    QRect target = parent->rect();
    // Menu bar, tool bars and status bar stay uncovered; a main window
    // without central widget is covered whole.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(parent)) {
        // The central widget's geometry is in main window coordinates, the same ones setGeometry()
        // expects for this direct child.
        if (QWidget* central = mainWindow->centralWidget())
            target = central->geometry();
    }
    setGeometry(target);
}

QRect OverlayWidget::hostedWidgetGeometry()
{
    if (!m_hostedWidget)
        return QRect();
    const int w = width();
    const int h = height();
    // Only the width forces maximizing: with a margin of 20 and a minimum hint of 300, an overlay
    // narrower than 340 is filled. Too little height just shrinks the hosted widget.
    const bool maximized =
        m_alwaysMaximized || w < m_hostedWidget->minimumSizeHint().width() + 2 * m_margin;
    if (maximized != m_currentlyMaximized) {
        // The flag changes before the signal, so a slot asking isHostedWidgetCurrentlyMaximized()
        // gets the new state.
        m_currentlyMaximized = maximized;
        emit hostedWidgetCurrentlyMaximizedChanged(maximized);
    }
    if (m_currentlyMaximized)
        return QRect(0, 0, w, h);

    const QSize hint = m_hostedWidget->sizeHint();
    const int hostedWidth = std::min(hint.width(), std::max(0, w - 2 * m_margin));
    // Asked with the width already cut to fit, since wrapped content grows taller as it gets
    // narrower.
    const int wantedHeight = m_hostedWidget->hasHeightForWidth()
                                 ? m_hostedWidget->heightForWidth(hostedWidth)
                                 : hint.height();
    const int hostedHeight = std::min(wantedHeight, std::max(0, h - 2 * m_margin));
    int x = (w - hostedWidth) / 2;
    int y = (h - hostedHeight) / 2;
    // Keeps a requested position inside the margins. In an overlay of 800 by 600 with margin 20, a
    // widget of 400 by 300 wanted at (700, 10) lands at (380, 20). The size was limited to the
    // space between the margins before, so where two margins fit, pulling back from the far edge
    // cannot cross the near margin.
    if (!m_position.isNull()) {
        x = std::max(m_position.x(), m_margin);
        if (x + hostedWidth > w - m_margin)
            x = w - m_margin - hostedWidth;
        y = std::max(m_position.y(), m_margin);
        if (y + hostedHeight > h - m_margin)
            y = h - m_margin - hostedHeight;
    }
    return QRect(x, y, hostedWidth, hostedHeight);
}

void OverlayWidget::layoutHostedWidget()
{
    if (m_hostedWidget)
        m_hostedWidget->setGeometry(hostedWidgetGeometry());
}

bool OverlayWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Auto-repeated presses find the flag set and do not install the filter again.
        if (isEscape(static_cast<QKeyEvent*>(event)->key()) && !m_escapePressed) {
            m_escapePressed = true;
            // Widgets such as line edits accept the release of a key whose
            // press they left: watch the release wherever it goes.
            qApp->installEventFilter(this);
        }
        // Keys the hosted widget leaves never reach the window below.
        return true;
    case QEvent::KeyRelease:
        onKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::Show:
        if (m_hostedWidget)
            m_hostedWidget->setFocus(Qt::OtherFocusReason);
        else
            setFocus(Qt::OtherFocusReason);
        return true;
    // Qt posts this to the parent when the hosted widget's size hint changes, as the overlay has
    // no layout of its own.
    case QEvent::LayoutRequest:
        layoutHostedWidget();
        return true;
    default:
        return QWidget::event(event);
    }
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToParent();
    // While Escape is down the filter sits on the application and also sees objects that are not
    // widgets, hence the type test before the cast. The overlay's own releases come through
    // event() instead.
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType() && watched != this &&
        isAncestorOf(static_cast<QWidget*>(watched)))
        onKeyRelease(static_cast<QKeyEvent*>(event));
    return false;
}

// Held down, Escape closes only at the final, real release.
void OverlayWidget::onKeyRelease(const QKeyEvent* event)
{
    // A release counts only after a press seen here, so an Escape pressed before the overlay had
    // the keys does not close it.
    if (!isEscape(event->key()) || !m_escapePressed)
        return;
    m_escapePressed = false;
    qApp->removeEventFilter(this);
    // Where auto-repeat sends pairs of release and press, a repeated release clears the flag and
    // the next press sets it again.
    if (!event->isAutoRepeat() && m_closeOnEscape)
        deleteLater();
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 128));
}

void OverlayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutHostedWidget();
    // Size hints that depend on the first layout settle by the second.
    if (m_relayoutTimer)
        m_relayoutTimer->start();
}

QWidget* OverlayWidget::focusScope() const
{
    QWidget* scope = const_cast<OverlayWidget*>(this);
    if (m_hostedWidget) {
        scope = m_hostedWidget;
        // A docked tool widget's frame buttons are not part of the cycle.
        if (QWidget* toolWidget = findDescendant(m_hostedWidget, "ToolWidget"))
            scope = toolWidget;
    }
    if (auto* scrollArea = qobject_cast<QScrollArea*>(scope)) {
        if (scrollArea->widget())
            scope = scrollArea->widget();
    }
    return scope;
}

// A child passes Tab up to its parent's focusNextPrevChild(), so this override serves the widgets
// inside the hosted one.
bool OverlayWidget::focusNextPrevChild(bool next)
{
    if (QWidget* widget = WidgetUtil::nextFocusWidget(focusScope(), nullptr, next, true))
        widget->setFocus(Qt::TabFocusReason);
    // True even when no widget was found, so that Tab counts as handled.
    return true;
}

void OverlayWidget::onClicked(QPoint pos)
{
    // With the hosted widget gone, every click is beside it.
    if (m_closeOnOutsideClick && rect().contains(pos) &&
        !(m_hostedWidget && m_hostedWidget->geometry().contains(pos)))
        deleteLater();
}
