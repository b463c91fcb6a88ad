/*
 * Paints a slider from back to front: the empty and filled stretches of the groove, then any tick
 * marks, then the handle on top. The groove and handle rectangles come from the application style;
 * what drawComplexControl derives from them, such as the handle's travel and the shortened groove,
 * is passed on to drawTicks. drawTicks leaves its own pen on the painter, so the handle code sets
 * the pen again, and one save and restore keeps all of this from the caller.
 */
#include "mstyle/impl/slider_drawer.h"

#include "graphics/color_util.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace mstyle_impl {

namespace {

// Inclusive edges, as a rectangle one pixel wider and higher than their distance.
QRectF spanRect(int left, int top, int right, int bottom)
{
    return QRectF(left, top, right - left + 1, bottom - top + 1);
}

QLinearGradient acrossTheGroove(bool horizontal, const QColor& edge, const QColor& middle)
{
    QLinearGradient gradient =
        horizontal ? QLinearGradient(0.5, 0, 0.5, 1) : QLinearGradient(0, 0.5, 1, 0.5);
    // Object mode measures the stops in fractions of the shape being filled, so the same stops fit
    // the empty and the filled part at their different sizes.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, edge);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, edge);
    return gradient;
}

} // namespace

SliderDrawer::SliderDrawer(QStyle* style)
    : StyleDrawer(style)
{
    addComplexControl(QStyle::CC_Slider);
}

void SliderDrawer::drawComplexControl(QStyle::ComplexControl, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider)
        return;
    const MPalette* palette = paletteOf(widget);
    const bool enabled = slider->state.testFlag(QStyle::State_Enabled);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const bool dark = palette->isDark();
    const QRect groove =
        proxyStyle()->subControlRect(QStyle::CC_Slider, slider, QStyle::SC_SliderGroove, widget);
    const QRect handle =
        proxyStyle()->subControlRect(QStyle::CC_Slider, slider, QStyle::SC_SliderHandle, widget);
    // The distance the handle can travel, which is the groove length less the handle length: a
    // groove of 200 with a handle of 20 gives 199 - 19 = 180.
    const qreal span = horizontal
                           ? (groove.right() - groove.left()) - (handle.right() - handle.left())
                           : (groove.bottom() - groove.top()) - (handle.bottom() - handle.top());

    QColor filledEdge(0x19, 0x7F, 0xF1);
    QColor filledMiddle(0x1B, 0x85, 0xFB);
    QColor emptyEdge = dark ? QColor(Qt::white) : QColor(Qt::black);
    emptyEdge.setAlpha(45);
    QColor emptyMiddle = emptyEdge;
    emptyMiddle.setAlpha(30);
    if (!enabled) {
        filledEdge = ColorUtil::disabledColor(filledEdge, false);
        filledMiddle = ColorUtil::disabledColor(filledMiddle, false);
        emptyEdge = ColorUtil::disabledColor(emptyEdge, dark);
        emptyMiddle = ColorUtil::disabledColor(emptyMiddle, dark);
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);

    // Round ends: shortened a little so the caps stay inside the groove.
    const QRect drawn = horizontal ? groove.adjusted(2, 0, -2, 0) : groove.adjusted(0, 2, 0, -2);
    const qreal radius = (horizontal ? groove.height() : groove.width()) / 2.0;
    QRectF filled;
    QRectF empty = spanRect(drawn.left(), drawn.top(), drawn.right(), drawn.bottom());
    // With tick marks, or at the minimum, filled stays null and the empty part covers the whole
    // shortened groove.
    if (slider->tickPosition == QSlider::NoTicks && slider->sliderPosition != slider->minimum) {
        const int centre = horizontal ? handle.left() + (handle.right() - handle.left() + 1) / 2
                                      : handle.top() + (handle.bottom() - handle.top() + 1) / 2;
        // Both parts include the centre line of the handle, so no gap opens between them; the
        // handle is painted over the joint later.
        const QRectF before = horizontal
                                  ? spanRect(drawn.left(), drawn.top(), centre, drawn.bottom())
                                  : spanRect(drawn.left(), drawn.top(), drawn.right(), centre);
        const QRectF after = horizontal
                                 ? spanRect(centre, drawn.top(), drawn.right(), drawn.bottom())
                                 : spanRect(drawn.left(), centre, drawn.right(), drawn.bottom());
        // An upside-down slider has its minimum at the right or bottom end, so the filled part is
        // the one after the handle.
        filled = slider->upsideDown ? after : before;
        empty = slider->upsideDown ? before : after;
    }
    painter->setBrush(acrossTheGroove(horizontal, emptyEdge, emptyMiddle));
    painter->drawRoundedRect(empty, radius, radius);
    if (!filled.isNull()) {
        painter->setBrush(acrossTheGroove(horizontal, filledEdge, filledMiddle));
        painter->drawRoundedRect(filled, radius, radius);
    }

    if (slider->tickPosition != QSlider::NoTicks)
        drawTicks(*slider, groove, drawn, handle, span, emptyEdge, painter, widget);

    // The handle keeps its white in light and dark palettes alike.
    QColor fill = Qt::white;
    if (!enabled)
        fill = ColorUtil::disabledColor(fill, false);
    else if (slider->activeSubControls.testFlag(QStyle::SC_SliderHandle) &&
             slider->state.testFlag(QStyle::State_Sunken))
        fill = QColor(0xF0, 0xF0, 0xF0);
    const qreal handleRadius = (horizontal ? handle.width() : handle.height()) / 2.0;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // One device pixel in logical units, 0.5 at a ratio of 2. The fill is inset by it on each
    // side, which leaves the translucent black shape below showing as the outline.
    const qreal d = 1.0 / ratio;
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 32));
    painter->drawRoundedRect(QRectF(handle), handleRadius, handleRadius);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(handle).adjusted(d, d, -d, -d), handleRadius, handleRadius);
    painter->restore();
}

void SliderDrawer::drawTicks(const QStyleOptionSlider& option, const QRect& groove,
                             const QRect& drawn, const QRect& handle, qreal span,
                             const QColor& colour, QPainter* painter, const QWidget* widget) const
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    // Widened before subtracting, because the full int range, 4294967295, does not fit in an int.
    const qint64 range = qint64(option.maximum) - option.minimum;
    const qint64 interval = option.tickInterval;
    // Without an interval, or with a range below 2, count stays 1 and only the two end ticks are
    // drawn.
    qint64 count = 1;
    qreal step = span;
    qreal offset = 0;
    if (interval > 0 && range >= 2) {
        count = std::max<qint64>(1, range / interval);
        step = qreal(interval) * span / qreal(range);
        // Half of what the whole intervals leave over moves the inner ticks along. For 0 to 100
        // with interval 30 and span 180, count is 3, step is 54 and offset is 10 * 1.8 * 0.5 = 9.
        offset = qreal(range % interval) * (span / qreal(range)) * 0.5;
    }
    const bool mini = widget && widget->testAttribute(Qt::WA_MacMiniSize);
    const DpiInfo dpi = dpiInfoOf(widget);
    const qreal width = dpi.scaledF(mini ? 1.0 : 2.0);
    const qreal length = dpi.scaledF(mini ? 7.0 : 8.0);
    painter->setPen(QPen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));

    // Across the groove, centred on it; one line per tick, truncated to the
    // pixel grid, inner ticks first, then the two ends.
    const int from = int(horizontal ? groove.top() + (groove.height() - length) * 0.5
                                    : groove.left() + (groove.width() - length) * 0.5);
    const int to = int(from + length);
    const auto tickAt = [&](qreal along) {
        const int at = int(along);
        if (horizontal)
            painter->drawLine(at, from, at, to);
        else
            painter->drawLine(from, at, to, at);
    };
    // The first inner tick lies half a handle, one step and the offset in from the start of the
    // shortened groove. With drawn.left() 2, handle width 20, step 54 and offset 9 it is at 75,
    // and the loop adds one more at 129.
    const qreal first =
        (horizontal ? drawn.left() + handle.width() * 0.5 : drawn.top() + handle.height() * 0.5) +
        step + offset;
    if (step >= 1.0) {
        qreal along = first;
        for (qint64 i = 0; i < count - 1; ++i) {
            tickAt(along);
            along += step;
        }
    } else if (count > 1) {
        // Closer than a pixel (a wide range with a small interval): the ticks
        // cover every pixel from the first to the last, so draw those pixels
        // instead of millions of lines onto the same few.
        const int last = int(first + qreal(count - 2) * step);
        for (int at = int(first); at <= last; ++at)
            tickAt(at);
    }
    // The end ticks move in by half the pen width to keep the stroke on the shortened groove: with
    // drawn.left() 2 and width 2 the first is at 3.
    if (horizontal) {
        tickAt(drawn.left() + width * 0.5);
        tickAt(drawn.right() + 1 - width * 0.5);
    } else {
        tickAt(drawn.top() + width * 0.5);
        tickAt(drawn.bottom() + 1 - width * 0.5);
    }
}

} // namespace mstyle_impl
