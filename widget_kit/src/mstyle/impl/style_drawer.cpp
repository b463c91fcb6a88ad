/*
 * The common base of the drawers: it keeps one set of registered elements for each kind of drawing
 * call, and the style can ask those sets whether a drawer is responsible. The draw methods do
 * nothing by default, so a drawer overrides just the kinds it registers; an element registered
 * without its override would leave nothing on screen.
 */
#include "mstyle/impl/style_drawer.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

StyleDrawer::StyleDrawer(QStyle* style)
    : m_style(style)
{}

StyleDrawer::~StyleDrawer() = default;

void StyleDrawer::drawComplexControl(QStyle::ComplexControl, const QStyleOptionComplex*, QPainter*,
                                     const QWidget*) const
{}

void StyleDrawer::drawControl(QStyle::ControlElement, const QStyleOption*, QPainter*,
                              const QWidget*) const
{}

void StyleDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption*, QPainter*,
                                const QWidget*) const
{}

void StyleDrawer::addComplexControl(int control)
{
    m_complexControls.insert(control);
}

void StyleDrawer::addControlElement(int element)
{
    m_controlElements.insert(element);
}

void StyleDrawer::addPrimitiveElement(int element)
{
    m_primitiveElements.insert(element);
}

// Asks for the proxy on each call, so the outermost style wrapped around the platform style
// answers.
const QStyle* StyleDrawer::proxyStyle() const
{
    return m_style->proxy();
}

MPalette* StyleDrawer::paletteOf(const QWidget* widget)
{
    return MPalette::forObject(widget);
}

DpiInfo StyleDrawer::dpiInfoOf(const QWidget* widget)
{
    return widget ? DpiInfo(widget) : DpiInfo();
}

// Inactive is not returned, so controls keep their active colours in a window without focus.
QPalette::ColorGroup StyleDrawer::colorGroupOf(const QStyleOption* option)
{
    return option->state.testFlag(QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
}

// With window and viewport equal the mapping is one to one. The change stays on the painter until
// the caller restores it.
void StyleDrawer::setViewportTo(const QRect& rect, QPainter* painter)
{
    painter->setViewport(rect);
    painter->setWindow(rect);
}

void StyleDrawer::recolor(const QColor& colour, QImage& image)
{
    ColorFilter(0, 0, 0, colour).apply(image);
}

void StyleDrawer::fillTriangle(const QRect& box, const QSize& size, Qt::ArrowType direction,
                               const QColor& colour, QPainter* painter)
{
    // A 7 by 4 triangle in a box 21 wide and 20 high at the origin gets dx 7 and dy 8, so it spans
    // columns 7 to 13 and rows 8 to 11 with its tip at column 10.
    const int dx = (box.width() - size.width()) / 2;
    const int dy = (box.height() - size.height()) / 2;
    const QRect inner = box.adjusted(dx, dy, -dx, -dy);
    const int left = inner.left();
    const int top = inner.top();
    const int right = inner.right();
    const int bottom = inner.bottom();
    const int cx = left + (right - left + 1) / 2;

    QPainterPath path;
    // A direction other than Qt::UpArrow points down.
    if (direction == Qt::UpArrow) {
        path.moveTo(cx, top);
        path.lineTo(left, bottom);
        path.lineTo(right, bottom);
    } else {
        path.moveTo(cx, bottom);
        path.lineTo(left, top);
        path.lineTo(right, top);
    }
    path.closeSubpath();
    painter->fillPath(path, colour);
}

} // namespace mstyle_impl
