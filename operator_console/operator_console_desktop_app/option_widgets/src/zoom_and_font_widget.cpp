/*
 * Keeps a zoom percentage and a font family in step across the zoom buttons, the font picker and
 * the default font button. The zoom is held here and pushed into the picker, while the family is
 * held by the picker and read back from it. Zoom changes pass through changeZoom() and family
 * changes return as the picker's fontFamilyChanged, so changed() is emitted on just these two
 * paths.
 */
#include "zoom_and_font_widget.h"

#include "font_picker_widget.h"
#include "impl/option_widgets_texts.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using option_widgets_impl::OptionWidgetsTexts;

ZoomAndFontWidget::ZoomAndFontWidget(QWidget* parent)
    : QWidget(parent)
    , m_defaultFontFamily(Typography::instance().applicationFont().family())
    , m_zoomOutButton(new MButton(QStringLiteral(" - "), this))
    , m_zoomInButton(new MButton(QStringLiteral(" + "), this))
    , m_resetButton(new MButton(QStringLiteral("100%"), this))
    , m_defaultFontButton(new MButton(OptionWidgetsTexts::defaultFont(), this))
    , m_fontPicker(new FontPickerWidget(this))
{
    for (MButton* button : {m_zoomOutButton, m_zoomInButton, m_resetButton, m_defaultFontButton})
        button->setButtonStyle(MButtonStyleBase::defaultStyle());

    const int spacing = DpiInfo(this).scaled(12);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(spacing);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setAlignment(Qt::AlignLeft);
    zoomRow->setSpacing(spacing);
    zoomRow->addWidget(m_zoomOutButton);
    zoomRow->addWidget(m_zoomInButton);
    zoomRow->addWidget(m_resetButton);
    layout->addLayout(zoomRow);
    layout->addWidget(m_fontPicker);
    layout->addWidget(m_defaultFontButton, 0, Qt::AlignLeft);

    connect(m_zoomOutButton, &MButton::clicked, this, &ZoomAndFontWidget::onZoomOutButtonClicked);
    connect(m_zoomInButton, &MButton::clicked, this, &ZoomAndFontWidget::onZoomInButtonClicked);
    connect(m_resetButton, &MButton::clicked, this, &ZoomAndFontWidget::onResetButtonClicked);
    connect(m_defaultFontButton, &MButton::clicked, this,
            &ZoomAndFontWidget::onDefaultFontButtonClicked);
    connect(m_fontPicker, &FontPickerWidget::fontFamilyChanged, this,
            &ZoomAndFontWidget::onFontComboBoxCurrentFontChanged);
    updateControls();
}

const QList<int>& ZoomAndFontWidget::zoomSteps()
{
    // Must stay ascending: the first and last entries are the zoom bounds, and the searches for
    // the next step rely on the order.
    static const QList<int> steps{75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    return steps;
}

void ZoomAndFontWidget::setZoom(int percent)
{
    changeZoom(percent);
}

QString ZoomAndFontWidget::fontFamily() const
{
    return m_fontPicker->fontFamily();
}

void ZoomAndFontWidget::setFontFamily(const QString& family)
{
    m_fontPicker->setFontFamily(family);
}

void ZoomAndFontWidget::changeZoom(int percent)
{
    // Values between steps are kept: 133 stays 133, while 400 becomes 300. Comparing the bounded
    // value means that asking for 400 at 300 changes nothing.
    const int bounded = std::clamp(percent, zoomSteps().front(), zoomSteps().back());
    if (bounded == m_zoom)
        return;
    // Value and controls are updated before the signal, so a slot that reads them sees the new
    // zoom.
    m_zoom = bounded;
    updateControls();
    emit changed();
}

void ZoomAndFontWidget::onZoomOutButtonClicked()
{
    const QList<int>& steps = zoomSteps();
    // Searching from the large end finds the nearest smaller step: 90 from 95. At 75 there is none
    // and the click has no effect.
    const auto smaller =
        std::find_if(steps.rbegin(), steps.rend(), [this](int step) { return step < m_zoom; });
    if (smaller != steps.rend())
        changeZoom(*smaller);
}

void ZoomAndFontWidget::onZoomInButtonClicked()
{
    const QList<int>& steps = zoomSteps();
    const auto greater =
        std::find_if(steps.begin(), steps.end(), [this](int step) { return step > m_zoom; });
    if (greater != steps.end())
        changeZoom(*greater);
}

void ZoomAndFontWidget::onResetButtonClicked()
{
    changeZoom(100);
}

void ZoomAndFontWidget::onFontComboBoxCurrentFontChanged()
{
    updateControls();
    emit changed();
}

void ZoomAndFontWidget::onDefaultFontButtonClicked()
{
    // Controls and changed() follow from the picker's signal, so emitting here as well would
    // announce the change twice.
    m_fontPicker->setFontFamily(m_defaultFontFamily);
}

void ZoomAndFontWidget::updateControls()
{
    m_fontPicker->setZoom(m_zoom);
    m_defaultFontButton->setEnabled(m_fontPicker->fontFamily() != m_defaultFontFamily);
}
