/*
 * Filters the events of one widget and turns them into hover, press and click signals. Hover and
 * button state sit in flags that are set before their signal goes out, and updateHighlight()
 * derives the highlight colour from the hover and left button flags and from whether the widget is
 * enabled. The Paint branch of the filter lays that colour down first, and the widget's own
 * painting then goes over it.
 */
#include "mlabel/mouse_click_watcher.h"

#include "graphics/color_util.h"
#include "palette/m_palette.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

MouseClickWatcher::MouseClickWatcher(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->setAttribute(Qt::WA_Hover);
    widget->installEventFilter(this);
}

MouseClickWatcher::~MouseClickWatcher()
{
    m_widget->setAttribute(Qt::WA_Hover, false);
    m_widget->removeEventFilter(this);
}

void MouseClickWatcher::setClickOnPress(bool on)
{
    m_clickOnPress = on;
}

void MouseClickWatcher::setHighlightEnabled(bool on)
{
    if (on == m_highlightEnabled)
        return;
    m_highlightEnabled = on;
    m_widget->update();
}

void MouseClickWatcher::setUnderMouse(bool underMouse)
{
    if (underMouse == m_underMouse)
        return;
    m_underMouse = underMouse;
    updateHighlight();
    emit underMouseChanged(underMouse);
}

bool MouseClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    // Hover is handled ahead of the enabled check below, so m_underMouse stays current on a
    // disabled widget and the overlay is right once it is enabled again.
    case QEvent::HoverEnter:
        setUnderMouse(true);
        return true;
    case QEvent::HoverLeave:
        setUnderMouse(false);
        return true;
    case QEvent::HoverMove:
        // The position decides, so a move reported outside the rectangle ends the hover without
        // waiting for HoverLeave.
        setUnderMouse(
            m_widget->rect().contains(static_cast<QHoverEvent*>(event)->position().toPoint()));
        return true;
    // Breaks instead of returning true, so the widget still receives its own EnabledChange.
    case QEvent::EnabledChange:
        updateHighlight();
        break;
    default:
        break;
    }
    if (!m_widget->isEnabled())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return handlePress(event);
    case QEvent::MouseButtonRelease:
        return handleRelease(event);
    case QEvent::Paint:
        // This block ends the painter before the widget's paintEvent opens its own on the same
        // device; returning false lets that paintEvent run.
        if (m_highlightEnabled) {
            QPainter painter(m_widget);
            painter.fillRect(m_widget->rect(), m_highlightColor);
        }
        return false;
    default:
        return false;
    }
}

bool MouseClickWatcher::handlePress(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Mouse events that Qt itself synthesised, from touch for example, are swallowed without
    // touching the flags or emitting a signal.
    if (mouse->source() != Qt::MouseEventSynthesizedByQt) {
        const QPoint pos = mouse->position().toPoint();
        // A receiver may delete the widget, and this watcher with it.
        const QPointer<MouseClickWatcher> self(this);
        if (mouse->button() == Qt::LeftButton && !m_leftButtonPressed) {
            m_leftButtonPressed = true;
            updateHighlight();
            emit leftButtonPressedChanged(true);
            if (self && m_clickOnPress)
                emit leftButtonClicked(pos);
        } else if (mouse->button() == Qt::RightButton && !m_rightButtonPressed) {
            m_rightButtonPressed = true;
            updateHighlight();
            emit rightButtonPressedChanged(true);
        }
        // Once a receiver has deleted the watcher no member may be touched, so this returns before
        // updateHighlight().
        if (!self)
            return true;
    }
    updateHighlight();
    return true;
}

bool MouseClickWatcher::handleRelease(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->source() != Qt::MouseEventSynthesizedByQt) {
        const QPoint pos = mouse->position().toPoint();
        // Worked out before any signal, while the widget surely exists. On a widget 100 wide, a
        // release at x = 120 ends the press but gives no click.
        const bool inside = m_widget->rect().contains(pos);
        const QPointer<MouseClickWatcher> self(this);
        // A release whose press was not recorded here changes no flag and emits nothing, yet is
        // still swallowed.
        if (mouse->button() == Qt::LeftButton && m_leftButtonPressed) {
            m_leftButtonPressed = false;
            updateHighlight();
            emit leftButtonPressedChanged(false);
            if (self && inside && !m_clickOnPress)
                emit leftButtonClicked(pos);
        } else if (mouse->button() == Qt::RightButton && m_rightButtonPressed) {
            m_rightButtonPressed = false;
            updateHighlight();
            emit rightButtonPressedChanged(false);
            if (self && inside)
                emit rightButtonClicked(pos);
        }
        if (!self)
            return true;
    }
    updateHighlight();
    return true;
}

QColor MouseClickWatcher::highlightShade(const MPalette& palette)
{
    return palette.isDark() ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
}

void MouseClickWatcher::updateHighlight()
{
    QColor colour = Qt::transparent;
    if (m_widget->isEnabled()) {
        // Each state adds one layer: on a light palette hovering blends one black of alpha 16 over
        // transparent, and hovering with the left button held blends two. The right button adds
        // none, and a disabled widget stays transparent.
        const QColor overlay = highlightShade(*MPalette::forObject(this));
        QList<QColor> layers{colour};
        if (m_underMouse)
            layers.append(overlay);
        if (m_leftButtonPressed)
            layers.append(overlay);
        colour = ColorUtil::blend(layers);
    }
    if (colour == m_highlightColor)
        return;
    // Stored even while the highlight is off, so that switching it on paints the present state at
    // once.
    m_highlightColor = colour;
    if (m_highlightEnabled)
        m_widget->update();
}
