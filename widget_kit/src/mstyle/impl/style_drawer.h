#pragma once

#include <QPalette>
#include <QSet>
#include <QStyle>

class DpiInfo;
class MPalette;
class QColor;
class QImage;
class QPainter;
class QRect;
class QStyleOption;
class QStyleOptionComplex;
class QWidget;

namespace mstyle_impl {

// Draws the elements of one family of controls for the application style.
// A drawer registers its elements in its constructor; the style calls it only
// for those, inside a saved painter state with antialiasing on, so a drawer
// may change the painter freely.
class StyleDrawer
{
public:
    explicit StyleDrawer(QStyle* style);
    virtual ~StyleDrawer();

    StyleDrawer(const StyleDrawer&) = delete;
    StyleDrawer& operator=(const StyleDrawer&) = delete;

    virtual void drawComplexControl(QStyle::ComplexControl control,
                                    const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const;
    virtual void drawControl(QStyle::ControlElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const;
    virtual void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const;

    bool drawsComplexControl(int control) const { return m_complexControls.contains(control); }
    bool drawsControlElement(int element) const { return m_controlElements.contains(element); }
    bool drawsPrimitiveElement(int element) const { return m_primitiveElements.contains(element); }

    // Helpers shared by the drawers and the style.
    static MPalette* paletteOf(const QWidget* widget);
    // Default DPI without a widget.
    static DpiInfo dpiInfoOf(const QWidget* widget);
    static QPalette::ColorGroup colorGroupOf(const QStyleOption* option);
    // Makes the rectangle the painter's viewport without moving what is
    // drawn, so the frame functions of ImageUtil frame exactly this rectangle.
    static void setViewportTo(const QRect& rect, QPainter* painter);
    // The image in the colour, each pixel keeping its own alpha.
    static void recolor(const QColor& colour, QImage& image);
    // A filled triangle of the given size centred in the box: its corners lie
    // on the corner pixels of that inner rectangle, the tip on its middle
    // column (right of the middle for an even width).
    static void fillTriangle(const QRect& box, const QSize& size, Qt::ArrowType direction,
                             const QColor& colour, QPainter* painter);

protected:
    void addComplexControl(int control);
    void addControlElement(int element);
    void addPrimitiveElement(int element);

    // The application style: nested calls through it reach the drawers again.
    const QStyle* proxyStyle() const;
    // The platform style below the application style.
    QStyle* style() const { return m_style; }

private:
    QStyle* m_style;
    QSet<int> m_complexControls;
    QSet<int> m_controlElements;
    QSet<int> m_primitiveElements;
};

} // namespace mstyle_impl
