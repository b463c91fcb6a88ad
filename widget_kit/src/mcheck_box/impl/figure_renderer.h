#pragma once

#include <QSize>

class MPalette;
class QColor;
class QImage;

namespace mcheck_box_impl {

// Paints the marks of the two-state controls from a small design space at
// device resolution, free of widgets so that menus can draw the same marks.
struct FigureRenderer
{
    QSize size{16, 16}; // logical pixels
    double devicePixelRatio = 1.0;
    MPalette* palette;
    bool enabled = true;
    bool checked = false;
    double position = 0.0; // the toggle switch's slide, 0 off to 1 on

    FigureRenderer();

    QImage renderCheckBox() const;
    QImage renderRadioButton() const;
    QImage renderRotarySwitch() const;
    QImage renderToggleSwitch() const;
    QImage renderUpDownSwitch() const;

    // Greys a colour out when the figure is disabled; no change otherwise.
    void applyDisabledFilter(QColor& colour) const;
};

// Channel by channel, the product truncated toward zero.
QColor interpolateColor(const QColor& from, const QColor& to, double position);

} // namespace mcheck_box_impl
