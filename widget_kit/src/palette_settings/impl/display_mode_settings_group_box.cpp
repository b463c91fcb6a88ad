/*
 * Lets the user pick a tint from a row of swatches and adjust its saturation and lightness with
 * two sliders. The widgets themselves hold the state: getters read them and setters write to them.
 * Swatch toggles and slider moves, by the user or by a setter, meet in onChanged(), which updates
 * the swatches and then emits changed().
 */
#include "palette_settings/impl/display_mode_settings_group_box.h"

#include "color_picker/color_picker_button.h"
#include "impl/predefined_tint_colors.h"
#include "mlabel/m_label.h"
#include "palette_settings/palette_settings_texts.h"

#include "graphics/dpi_info.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>

namespace palette_settings_impl {

DisplayModeSettingsGroupBox::DisplayModeSettingsGroupBox(const QString& title, QWidget* parent)
    : MGroupBox(title, parent)
    , m_tintLabel(new MLabel(PaletteSettingsTexts::tintColor(), this))
    , m_saturationLabel(new MLabel(PaletteSettingsTexts::saturation(), this))
    , m_saturationSlider(new QSlider(Qt::Horizontal, this))
    , m_lightnessLabel(new MLabel(PaletteSettingsTexts::lightness(), this))
    , m_lightnessSlider(new QSlider(Qt::Horizontal, this))
{
    // The swatches sit in a row of their own, so their auto-exclusive
    // grouping covers exactly this box's eight.
    auto* swatchRow = new QWidget(this);
    auto* swatchLayout = new QHBoxLayout(swatchRow);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    for (const QColor& colour : widget_kit_impl::predefinedTintColors()) {
        auto* button = new ColorPickerButton(colour, swatchRow);
        m_colorButtons.append(button);
        swatchLayout->addWidget(button);
        // Moving the choice unchecks one swatch and checks another, so changed() can come twice
        // for one pick.
        connect(button, &QAbstractButton::toggled, this, &DisplayModeSettingsGroupBox::onChanged);
    }
    swatchLayout->addStretch();
    // Saturation can only be lowered, lightness can go either way. Ranges and start values are set
    // before the connections, so construction emits no changed().
    m_saturationSlider->setRange(-100, 0);
    m_saturationSlider->setValue(-50);
    m_lightnessSlider->setRange(-50, 50);
    m_lightnessSlider->setValue(0);
    connect(m_saturationSlider, &QSlider::valueChanged, this,
            &DisplayModeSettingsGroupBox::onChanged);
    connect(m_lightnessSlider, &QSlider::valueChanged, this,
            &DisplayModeSettingsGroupBox::onChanged);

    const DpiInfo dpi(this);
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    grid->setContentsMargins(dpi.scaled(QMargins(0, 4, 0, 0)));
    grid->setSpacing(dpi.scaled(12));
    grid->addWidget(m_tintLabel, 0, 0);
    grid->addWidget(swatchRow, 0, 1);
    grid->addWidget(m_saturationLabel, 1, 0);
    grid->addWidget(m_saturationSlider, 1, 1);
    grid->addWidget(m_lightnessLabel, 2, 0);
    grid->addWidget(m_lightnessSlider, 2, 1);
    // Column 2 is empty and takes the spare width, which keeps labels and sliders together on the
    // left.
    grid->setColumnStretch(2, 1);
}

DisplayModeSettingsGroupBox::~DisplayModeSettingsGroupBox() = default;

QColor DisplayModeSettingsGroupBox::tintColor() const
{
    for (const ColorPickerButton* button : m_colorButtons) {
        if (button->isChecked())
            return button->color();
    }
    // Needs at least one swatch; the constructor fills the list from the predefined colours.
    return m_colorButtons.first()->color();
}

void DisplayModeSettingsGroupBox::setTintColor(const QColor& colour)
{
    for (ColorPickerButton* button : m_colorButtons) {
        // Checking a swatch emits toggled and so changed(), just as a click does; one already
        // checked stays silent.
        if (button->color() == colour)
            button->setChecked(true);
    }
}

int DisplayModeSettingsGroupBox::saturation() const
{
    return m_saturationSlider->value();
}

void DisplayModeSettingsGroupBox::setSaturation(int saturation)
{
    // The slider clamps to its range, so -120 becomes -100, and an unchanged value emits nothing.
    m_saturationSlider->setValue(saturation);
}

int DisplayModeSettingsGroupBox::lightness() const
{
    return m_lightnessSlider->value();
}

void DisplayModeSettingsGroupBox::setLightness(int lightness)
{
    m_lightnessSlider->setValue(lightness);
}

QSize DisplayModeSettingsGroupBox::minimumSizeHint() const
{
    // The width is fixed at 300 scaled units, while the height still follows the layout through
    // QWidget's own hint.
    return QSize(DpiInfo(this).scaled(300), QWidget::minimumSizeHint().height());
}

void DisplayModeSettingsGroupBox::onChanged()
{
    for (ColorPickerButton* button : m_colorButtons) {
        // All swatches take the slider values before changed() goes out, so listeners find the
        // preview up to date.
        button->setSaturation(m_saturationSlider->value());
        button->setLightness(m_lightnessSlider->value());
    }
    emit changed();
}

} // namespace palette_settings_impl
