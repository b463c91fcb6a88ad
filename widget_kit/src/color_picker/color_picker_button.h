#pragma once

#include <QColor>
#include <QPushButton>

// A round, checkable colour swatch; swatches under one parent exclude each
// other. Saturation and lightness shifts change only what is painted.
class ColorPickerButton : public QPushButton
{
    Q_OBJECT

public:
    ColorPickerButton(const QColor& color, QWidget* parent = nullptr);

    const QColor& color() const { return m_color; }
    void setSaturation(int saturation);
    void setLightness(int lightness);
    // The colour as painted now, before hover and press darkening.
    QColor shownColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    int m_saturation = 0;
    int m_lightness = 0;
};
