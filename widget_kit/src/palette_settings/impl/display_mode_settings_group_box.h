#pragma once

#include "mgroup_box/m_group_box.h"

#include <QColor>
#include <QList>

class ColorPickerButton;
class MLabel;
class QSlider;

namespace palette_settings_impl {

// One display mode's palette: a tint out of the eight predefined colours and
// how much its saturation and lightness change. The swatches preview the
// sliders.
class DisplayModeSettingsGroupBox : public MGroupBox
{
    Q_OBJECT

public:
    DisplayModeSettingsGroupBox(const QString& title, QWidget* parent = nullptr);
    ~DisplayModeSettingsGroupBox() override;

    // The first checked swatch's colour, else the first swatch's.
    QColor tintColor() const;
    // Checks the swatches of exactly this colour; another colour changes
    // nothing.
    void setTintColor(const QColor& colour);
    int saturation() const;
    void setSaturation(int saturation);
    int lightness() const;
    void setLightness(int lightness);

    const QList<ColorPickerButton*>& colorButtons() const { return m_colorButtons; }
    QSlider* saturationSlider() const { return m_saturationSlider; }
    QSlider* lightnessSlider() const { return m_lightnessSlider; }

    QSize minimumSizeHint() const override;

signals:
    void changed();

private slots:
    void onChanged();

private:
    MLabel* m_tintLabel;
    QList<ColorPickerButton*> m_colorButtons;
    MLabel* m_saturationLabel;
    QSlider* m_saturationSlider;
    MLabel* m_lightnessLabel;
    QSlider* m_lightnessSlider;
};

} // namespace palette_settings_impl
