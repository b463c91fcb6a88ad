/*
 * Shows the chosen font family at the current zoom and lets the user pick another from a tool
 * widget. A click on the line or on the browse button opens a selection of families; its done
 * signal feeds setFontFamily(), which restyles the label and announces the change. Both setters
 * return early on an equal value, so setting the same family or zoom again has no effect.
 */
#include "font_picker_widget.h"

#include "impl/select_font_family_widget.h"

#include "fonts/typography.h"
#include "graphics/image_util.h"
#include "icons/glyphs.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"
#include "mlabel/mouse_click_watcher.h"
#include "palette/m_palette.h"
#include "tool_widget/tool_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using option_widgets_impl::SelectFontFamilyWidget;

FontPickerWidget::FontPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_browseButton(new MButton(Glyphs::browseFiles(), this))
    , m_fontFamily(QApplication::font().family())
{
    // A family name is shown as it is, never as markup.
    m_label->setTextFormat(Qt::PlainText);
    m_browseButton->setButtonStyle(MButtonStyleLight::defaultStyle());
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->addWidget(m_label);
    layout->addWidget(m_browseButton);

    auto* watcher = new MouseClickWatcher(this);
    watcher->setHighlightEnabled(true);
    connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &FontPickerWidget::onClicked);
    connect(m_browseButton, &MButton::clicked, this, &FontPickerWidget::onClicked);
    updateLabel();
}

void FontPickerWidget::setFontFamily(const QString& family)
{
    if (family == m_fontFamily)
        return;
    m_fontFamily = family;
    updateLabel();
    emit fontFamilyChanged();
}

void FontPickerWidget::setZoom(int percent)
{
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    updateLabel();
}

// The factor is the percentage over 100: a zoom of 150 scales the input font by 1.5 and puts "150%
// " before the family.
void FontPickerWidget::updateLabel()
{
    QFont font = Typography::instance().inputFont();
    font.setFamily(m_fontFamily);
    Typography::scaleFont(m_zoom / 100.0, font);
    m_label->setFont(font);
    m_label->setText(QString::number(m_zoom) + QStringLiteral("% ") + font.family());
}

void FontPickerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ImageUtil::drawFrame(MPalette::forObject(this)->border(), &painter);
}

void FontPickerWidget::onClicked()
{
    // The selection deletes itself once a family is clicked, and m_selection, a QPointer, then
    // becomes null by itself.
    auto* selection = new SelectFontFamilyWidget(m_fixedPitchOnly, this);
    connect(selection, &SelectFontFamilyWidget::done, this, &FontPickerWidget::setFontFamily);
    m_selection = selection;
    ToolWidget::open(selection, this);
}
