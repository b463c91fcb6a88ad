/*
 * Paints a filled circle in the colour given at construction; the saturation and lightness setters
 * record a shift and ask for a repaint. paintEvent filters that colour, darkens it for hover and
 * again for press, and derives the outline from the result. A checked swatch gets a white disc in
 * its middle.
 */
#include "color_picker/color_picker_button.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"

#include <QPainter>
#include <QPen>

ColorPickerButton::ColorPickerButton(const QColor& color, QWidget* parent)
    : QPushButton(parent)
    , m_color(color)
{
    setFixedSize(DpiInfo(this).squareSize(20));
    setCheckable(true);
    setAutoExclusive(true);
}

void ColorPickerButton::setSaturation(int saturation)
{
    m_saturation = saturation;
    update();
}

void ColorPickerButton::setLightness(int lightness)
{
    m_lightness = lightness;
    update();
}

QColor ColorPickerButton::shownColor() const
{
    return ColorFilter(0, m_saturation, m_lightness, QColor()).apply(m_color);
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = shownColor();
    if (underMouse())
        colour = colour.darker(110);
    if (isDown())
        colour = colour.darker(110);
    painter.setPen(QPen(colour.darker(140), 2));
    painter.setBrush(colour);
    // The path is inset by 1 because half of the 2 wide pen falls outside it.
    painter.drawEllipse(QRect(1, 1, width() - 2, height() - 2));
    if (isChecked()) {
        painter.setBrush(QColor(0xff, 0xff, 0xff));
        // At width 20, e is 5 and the disc is 10 wide.
        const int e = width() / 4;
        painter.drawEllipse(QRect(e, e, width() - 2 * e, height() - 2 * e));
    }
}
