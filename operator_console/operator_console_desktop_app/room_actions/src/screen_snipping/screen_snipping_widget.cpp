/*
 * Shows a frozen picture of a screen and lets the operator drag a rectangle over it. The picture
 * is taken in the constructor, before the widget covers the screen, and is what painting and
 * grabbing read from then on. Mouse handlers move two points in widget coordinates; selection()
 * turns them into a clipped rectangle, and the pixmap's device pixel ratio converts that into
 * picture pixels. Closing the widget deletes it.
 */
#include "screen_snipping_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace {

QPixmap grabScreen(QScreen* screen)
{
    const QRect geometry = screen->geometry();
    QPixmap pixmap = screen->grabWindow(0, 0, 0, geometry.width(), geometry.height());
    // The ratio travels with the pixmap, and the code that cuts pieces out of it reads it from
    // there.
    pixmap.setDevicePixelRatio(screen->devicePixelRatio());
    return pixmap;
}

// Position and size are rounded separately: at ratio 1.25 a 10 x 10 rectangle at (3, 3) becomes 13
// x 13 at (4, 4).
QRect deviceRect(const QRect& rect, qreal dpr)
{
    return QRect(qRound(rect.left() * dpr), qRound(rect.top() * dpr), qRound(rect.width() * dpr),
                 qRound(rect.height() * dpr));
}

} // namespace

ScreenSnippingWidget::ScreenSnippingWidget(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::CustomizeWindowHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    if (screen) {
        m_geometry = screen->geometry();
        m_pixmap = grabScreen(screen);
        setGeometry(m_geometry);
        showFullScreen();
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Uniting with the initial null rectangle yields the first screen's geometry unchanged.
    for (QScreen* each : screens)
        m_geometry |= each->geometry();
    m_pixmap = QPixmap(m_geometry.size());
    m_pixmap.fill(Qt::black);
    QPainter painter(&m_pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (QScreen* each : screens) {
        const QPixmap grabbed = grabScreen(each);
        // Screens left of or above the origin have negative coordinates, so positions are taken
        // relative to the union: with screens at (-1280, 0) and (0, 0) the second lands at (1280,
        // 0). The joint picture has ratio 1, so denser screens are scaled down into it.
        painter.drawPixmap(
            QRect(each->geometry().topLeft() - m_geometry.topLeft(), each->geometry().size()),
            grabbed);
    }
    painter.end();
    setGeometry(m_geometry);
}

QRect ScreenSnippingWidget::rectBetween(const QPoint& a, const QPoint& b)
{
    // The two-point QRect constructor counts both corners as inside: (5, 8) and (2, 3) give a
    // rectangle 4 wide and 6 high.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRect ScreenSnippingWidget::selection() const
{
    // Points mirrored from another screen can lie outside; clipping leaves this screen's share, or
    // nothing.
    return rectBetween(m_selectionStart, m_selectionEnd) & rect();
}

void ScreenSnippingWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selectionStart = event->position().toPoint();
    m_selectionEnd = m_selectionStart;
}

void ScreenSnippingWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held buttons are tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QRect before = selection();
    m_selectionEnd = event->position().toPoint();
    // The old area is repainted as well, or a shrinking selection would leave its outline and
    // clear patch behind.
    update(before | selection());
}

// While ScreenSnippingTool filters this widget it consumes left releases, so this path serves a
// widget used without the tool.
void ScreenSnippingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_selectionStart == m_selectionEnd) {
        close();
        return;
    }
    const qreal dpr = m_pixmap.devicePixelRatio();
    const QRect sel = selection();
    const QRect source = deviceRect(sel, dpr);
    QImage image(source.size(), QImage::Format_RGB32);
    // The image keeps the screen's full density, 200 x 100 pixels for a 100 x 50 selection at
    // ratio 2. With the ratio set, the painter below works in device-independent units.
    image.setDevicePixelRatio(dpr);
    QPainter painter(&image);
    painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(sel.size())), m_pixmap, QRectF(source));
    painter.end();
    emit screenRectGrabbed(image, m_geometry.topLeft() + sel.topLeft());
    close();
}

void ScreenSnippingWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        close();
}

void ScreenSnippingWidget::enterEvent(QEnterEvent*)
{
    setCursor(Qt::CrossCursor);
}

void ScreenSnippingWidget::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void ScreenSnippingWidget::paintEvent(QPaintEvent* event)
{
    const QRect e = event->rect();
    const qreal dpr = m_pixmap.devicePixelRatio();
    QPainter painter(this);
    painter.drawPixmap(QRectF(e), m_pixmap, QRectF(deviceRect(e, dpr)));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 128));
    // The veil is drawn around the selection instead of over it, so the chosen part keeps its true
    // colours.
    for (const QRect& veiled : QRegion(e).subtracted(selection()))
        painter.drawRect(veiled);

    QPen outline(Qt::red, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // The outline uses the unclipped points: where the selection runs on to another screen, no
    // line is drawn along this screen's edge.
    const QPoint points[] = {m_selectionStart, QPoint(m_selectionEnd.x(), m_selectionStart.y()),
                             m_selectionEnd, QPoint(m_selectionStart.x(), m_selectionEnd.y()),
                             m_selectionStart};
    painter.drawPolyline(points, 5);
}
