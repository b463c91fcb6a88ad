/*
 * Draws the figures as images from the plain values in a FigureRenderer. Each render method opens
 * a Canvas that stretches a small fixed design space over the image, so the shapes use constant
 * coordinates at every size and pixel ratio. It then picks colours from the palette and the state,
 * draws, and returns the result of finish(). Disabled figures are mostly recoloured by
 * applyDisabledFilter, and the slide position matters to the toggle switch alone.
 */
#include "mcheck_box/impl/figure_renderer.h"

#include "graphics/color_filter.h"
#include "graphics/color_util.h"
#include "palette/m_palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace mcheck_box_impl {

namespace {

const QColor grey(0x80, 0x80, 0x80);

int roundAway(double v)
{
    return int(std::lround(v));
}

// A transparent image of the logical size at the ratio, and a painter whose
// coordinates span the design space.
struct Canvas
{
    // Declared before the painter so that it is destroyed after it; a painter must not outlive the
    // image it paints on.
    QImage image;
    QPainter painter;
    double ratio;

    Canvas(const FigureRenderer& r, double designWidth, double designHeight)
        : image(roundAway(r.size.width() * r.devicePixelRatio),
                roundAway(r.size.height() * r.devicePixelRatio),
                QImage::Format_ARGB32_Premultiplied)
        , ratio(r.devicePixelRatio)
    {
        image.fill(Qt::transparent);
        // An empty size gives a null image; the painter is then never begun and finish() hands
        // back the null image.
        if (image.isNull())
            return;
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A size of 20 by 20 at ratio 1.5 gives 30 by 30 pixels, so a design space of 16 units is
        // scaled by 1.875. Dividing the rounded pixel size keeps the design edges on the image
        // edges.
        painter.scale(image.width() / designWidth, image.height() / designHeight);
    }

    QImage finish()
    {
        if (painter.isActive())
            painter.end();
        // Set only after painting, because a painter begun on an image with a ratio would apply
        // that ratio on top of the scale above.
        image.setDevicePixelRatio(ratio);
        return image;
    }
};

QPen pen(const QColor& colour, Qt::PenJoinStyle join, double width = 1.0,
         Qt::PenCapStyle cap = Qt::SquareCap)
{
    return QPen(colour, width, Qt::SolidLine, cap, join);
}

bool isDark(const FigureRenderer& r)
{
    return r.palette->isDark();
}

QColor paper(const FigureRenderer& r)
{
    return isDark(r) ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QColor ink(const FigureRenderer& r)
{
    return isDark(r) ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

// The radio button and the rotary switch: accent when checked, else paper
// inside a grey outline.
void setAccentOrPaperLook(const FigureRenderer& r, Qt::PenJoinStyle join, QPainter& painter)
{
    // Filling and outlining in the same accent makes a checked shape look solid.
    QColor fill = r.checked ? r.palette->accent() : paper(r);
    QColor outline = r.checked ? r.palette->accent() : grey;
    r.applyDisabledFilter(fill);
    r.applyDisabledFilter(outline);
    painter.setPen(pen(outline, join));
    painter.setBrush(fill);
}

} // namespace

FigureRenderer::FigureRenderer()
    : palette(MPalette::defaultPalette())
{}

void FigureRenderer::applyDisabledFilter(QColor& colour) const
{
    // Callers can pass any colour without testing the state first; it is changed in place only
    // when the figure is disabled.
    if (enabled)
        return;
    const bool dark = isDark(*this);
    ColorFilter(0, dark ? -50 : -20, dark ? -50 : 50, QColor()).apply(colour);
}

QImage FigureRenderer::renderCheckBox() const
{
    Canvas canvas(*this, 16, 16);
    QColor fill;
    QColor outline;
    // Disabled boxes share one fill whether checked or not, so only the mark tells them apart.
    if (!enabled)
        fill = ColorUtil::average({palette->gray4(), palette->gray5()});
    else
        fill = checked ? palette->accent() : paper(*this);
    if (enabled && checked) {
        outline = palette->accent();
    } else {
        outline = isDark(*this) ? QColor(0xb4, 0xb4, 0xb4) : QColor(0x75, 0x75, 0x75);
        // For a disabled checked box this filtered grey also colours the mark below.
        applyDisabledFilter(outline);
    }
    QPainter& p = canvas.painter;
    p.setPen(pen(outline, Qt::RoundJoin));
    p.setBrush(fill);
    // The pen is one unit wide and centred on the edge, so the inset of 0.5 keeps the whole
    // outline within 0 to 16.
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    if (checked) {
        p.setPen(pen(enabled ? QColor(255, 255, 255) : outline, Qt::RoundJoin, 2, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QPointF mark[] = {{13, 5}, {6.5, 11.5}, {3.5, 8.5}};
        p.drawPolyline(mark, 3);
    }
    return canvas.finish();
}

QImage FigureRenderer::renderRadioButton() const
{
    Canvas canvas(*this, 16, 16);
    QPainter& p = canvas.painter;
    setAccentOrPaperLook(*this, Qt::BevelJoin, p);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    if (checked) {
        QColor dot(255, 255, 255);
        applyDisabledFilter(dot);
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawEllipse(QRectF(4, 4, 8, 8));
    }
    return canvas.finish();
}

QImage FigureRenderer::renderRotarySwitch() const
{
    Canvas canvas(*this, 16, 16);
    QPainter& p = canvas.painter;
    setAccentOrPaperLook(*this, Qt::MiterJoin, p);
    // Unchecked, the tip points right; checked, the triangle fills the lower right corner, since y
    // grows downwards.
    const QPolygonF triangle =
        checked ? QPolygonF({{4, 12}, {12, 4}, {12, 12}}) : QPolygonF({{5, 14}, {5, 2}, {11, 8}});
    p.drawPolygon(triangle, Qt::OddEvenFill);
    return canvas.finish();
}

QImage FigureRenderer::renderToggleSwitch() const
{
    Canvas canvas(*this, 32, 16);
    QColor track = interpolateColor(grey, palette->accent(), position);
    applyDisabledFilter(track);
    QColor knobFill = paper(*this);
    applyDisabledFilter(knobFill);
    QPainter& p = canvas.painter;
    p.setPen(pen(track, Qt::BevelJoin));
    p.setBrush(track);
    // The radius is half the height of 11, which makes the ends full half circles.
    p.drawRoundedRect(QRectF(0.5, 2.5, 31, 11), 5.5, 5.5);
    // The knob's outline is the track colour, so one value serves both.
    p.setBrush(knobFill);
    // The knob's left edge travels from 0.5 to 16.5; at position 1 its right edge is at 31.5,
    // level with the end of the track.
    p.drawEllipse(QRectF(0.5 + 16 * position, 0.5, 15, 15));
    return canvas.finish();
}

QImage FigureRenderer::renderUpDownSwitch() const
{
    Canvas canvas(*this, 18, 10);
    QColor colour = ink(*this);
    applyDisabledFilter(colour);
    QPainter& p = canvas.painter;
    p.setPen(pen(colour, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF up[] = {{4, 8}, {9, 2}, {14, 8}};
    const QPointF down[] = {{4, 2}, {9, 8}, {14, 2}};
    // Unchecked, the tip is at the top (y = 2); checked, it is at the bottom (y = 8).
    p.drawPolyline(checked ? down : up, 3);
    return canvas.finish();
}

QColor interpolateColor(const QColor& from, const QColor& to, double position)
{
    const auto mix = [position](int a, int b) {
        // The cast drops the fraction: from 128 to 33 at 0.5 the step is -47, giving 81. The
        // bounds matter when an easing curve overshoots and takes the position outside 0 to 1, as
        // QColor accepts only 0 to 255.
        return qBound(0, a + int((b - a) * position), 255);
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()), mix(from.alpha(), to.alpha()));
}

} // namespace mcheck_box_impl
