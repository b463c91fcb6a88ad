/*
 * Draws the scroll bar's pill itself and stretches the parent area's viewport beneath it. Range
 * and position give handleRect(), which paintEvent() narrows to a pill; entering and leaving flip
 * m_hovered, which changes the background, the pill's width and its opacity. With a scroll area as
 * parent, the bar filters the events of the area and of its viewport, and eventFilter() widens the
 * viewport again when either is resized. overlayMargins() stands apart: it only computes margins,
 * which the area has to apply.
 */
#include "mscroll/m_scroll_bar.h"

#include "graphics/color_util.h"
#include "graphics/dpi_info.h"

#include <QAbstractScrollArea>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

MScrollBar::MScrollBar(QWidget* parent)
    : MScrollBar(Qt::Vertical, parent)
{}

MScrollBar::MScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    applyStyleSheet();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) {
        area->installEventFilter(this);
        // The area lays its viewport out beside the bars; this puts it back
        // under them.
        area->viewport()->installEventFilter(this);
    }
}

MScrollBar::~MScrollBar() = default;

void MScrollBar::setColor(const QColor& colour)
{
    m_colour = colour;
    update();
}

void MScrollBar::setBaseOpacity(double opacity)
{
    m_baseOpacity = opacity;
    update();
}

void MScrollBar::applyStyleSheet()
{
    // Always the full thickness; the background shows only under the mouse.
    const QString side =
        orientation() == Qt::Vertical ? QStringLiteral("width") : QStringLiteral("height");
    setStyleSheet(
        QStringLiteral("* {%1: %2px;%3}")
            .arg(side)
            .arg(DpiInfo(this).scaled(14))
            .arg(m_hovered ? QString() : QStringLiteral(" background-color: transparent;")));
}

void MScrollBar::enterEvent(QEnterEvent* event)
{
    QScrollBar::enterEvent(event);
    // Set before the style sheet is rebuilt, since applyStyleSheet() reads it.
    m_hovered = true;
    applyStyleSheet();
}

void MScrollBar::leaveEvent(QEvent* event)
{
    QScrollBar::leaveEvent(event);
    m_hovered = false;
    applyStyleSheet();
}

QRectF MScrollBar::handleRect() const
{
    const bool vertical = orientation() == Qt::Vertical;
    const double thickness = vertical ? width() : height();
    const double length = vertical ? height() : width();
    const double track = length - 2 * thickness;
    const double maximum = this->maximum();
    const double position = sliderPosition();
    // These tests keep the divisors below (track, maximum + track and maximum) at 1 or more.
    if (thickness < 1 || track < 1 || maximum + track < 1 || maximum < 1)
        return QRectF();
    // The page equals the track.
    double handle = track * track / (maximum + track);
    // With a thickness of 14 and a length of 228 the track is 200. For a maximum of 200 the handle
    // is then 100, and at position 200 it runs from 114 to 214, the track's end.
    double start = thickness + position * handle / track;
    const double minimum = DpiInfo(this).scaled(24);
    // On that track a handle of 10 starts at 204 at the maximum; grown to 24, it moves back by 14
    // to 190 and still ends at 214.
    if (handle < minimum) {
        // Lengthened, it still ends at the track's end at the maximum.
        start -= position / maximum * (minimum - handle);
        handle = minimum;
    }
    return vertical ? QRectF(0, start, width(), handle) : QRectF(start, 0, handle, height());
}

void MScrollBar::paintEvent(QPaintEvent*)
{
    const QRectF handle = handleRect();
    if (handle.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0, 0));
    painter.setOpacity(m_baseOpacity + (m_hovered ? 0.2 : 0.0));
    QColor colour = m_colour;
    if (!colour.isValid()) {
        const QWidget* parent = parentWidget();
        colour = parent && !ColorUtil::isLight(parent->palette().color(QPalette::Base))
                     ? QColor(Qt::white)
                     : QColor(Qt::black);
    }
    painter.setBrush(colour);
    painter.setRenderHint(QPainter::Antialiasing);
    const double d = DpiInfo(this).scaled(m_hovered ? 8 : 3);
    // Centred across the bar: in one 14 wide, a pill of 3 starts at 5.5.
    const QRectF pill = orientation() == Qt::Vertical
                            ? QRectF((handle.width() - d) * 0.5, handle.y(), d, handle.height())
                            : QRectF(handle.x(), (handle.height() - d) * 0.5, handle.width(), d);
    painter.drawRoundedRect(pill, d / 2, d / 2, Qt::AbsoluteSize);
}

QMargins MScrollBar::overlayMargins(const QAbstractScrollArea* area)
{
    // From the range, not from the bar's visibility: the area shows the bar
    // only after it has laid the viewport out beside it.
    const QScrollBar* bar = area->verticalScrollBar();
    const Qt::ScrollBarPolicy policy = area->verticalScrollBarPolicy();
    const bool needed = policy == Qt::ScrollBarAlwaysOn ||
                        (policy == Qt::ScrollBarAsNeeded && bar->minimum() < bar->maximum());
    // A negative margin reaches past the edge: a bar 14 wide gives -14 on its own side, and a bar
    // that isn't needed gives 0.
    const int overlap = needed ? -bar->sizeHint().width() : 0;
    if (area->layoutDirection() == Qt::RightToLeft)
        return QMargins(overlap, 0, 0, 0);
    return QMargins(0, 0, overlap, 0);
}

// Runs for the area and its viewport alike, finding the area from either, and returns false so
// that the event still reaches its target.
bool MScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* area = qobject_cast<QAbstractScrollArea*>(watched);
        if (!area && watched->isWidgetType())
            area = qobject_cast<QAbstractScrollArea*>(watched->parent());
        if (!area) {
            qCritical() << "QScrollArea expected";
            return false;
        }
        const int frame = area->frameWidth();
        QSize inner = area->size() - QSize(2 * frame, 2 * frame);
        if (auto* table = qobject_cast<QTableView*>(area))
            inner.rheight() -= table->horizontalHeader()->height();
        // From the frame's inner edge, whichever side the area left for the
        // bar: right to left that is the left, and the viewport moves too.
        QWidget* viewport = area->viewport();
        const QRect geometry(QPoint(frame, viewport->y()), inner);
        // setGeometry() sends the viewport another resize, which comes back through this filter;
        // the comparison ends the loop once the geometry fits.
        if (viewport->geometry() != geometry)
            viewport->setGeometry(geometry);
    }
    return false;
}
