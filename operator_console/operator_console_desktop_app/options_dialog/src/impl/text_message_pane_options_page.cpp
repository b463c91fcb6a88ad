/*
 * Edits the message pane's zoom, font and default for image previews in one profile. The preview
 * choice is a single bool in the config but two radio buttons on the page, so load() picks the
 * button to check and save() reads just the "show" one. Changes in the controls go to
 * onOptionChanged(), and the profile is written only in save().
 */
#include "impl/text_message_pane_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "profile.h"
#include "text_message_pane_config.h"
#include "zoom_and_font_widget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

TextMessagePaneOptionsPage::TextMessagePaneOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_zoomAndFontWidget(new ZoomAndFontWidget(this))
    , m_showImagePreviews(new MCheckBox(OptionsDialogTexts::showImagePreviewsByDefault(), this))
    , m_hideImagePreviews(new MCheckBox(OptionsDialogTexts::hideImagePreviewsByDefault(), this))
{
    setTitle(OptionsDialogTexts::messagePane());
    setIcon(OptionsDialogIcons::instance().textMessagePane);
    setConfigSectionClassName(TextMessagePaneConfig::staticConfigSectionClassName());
    // load() checks one button and never unchecks the other, so clearing the other is left to the
    // radio mode.
    m_showImagePreviews->setMode(MCheckBox::RadioButtonMode);
    m_hideImagePreviews->setMode(MCheckBox::RadioButtonMode);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);

    layout->addWidget(
        OptionGroup::createHolding(OptionsDialogTexts::zoomAndFont(), {m_zoomAndFontWidget}, this));
    layout->addWidget(
        OptionGroup::createHolding(OptionsDialogTexts::imagePreviews(),
                                   {m_showImagePreviews, m_hideImagePreviews,
                                    new MLabel(OptionsDialogTexts::imagePreviewsPerChatRoomHint())},
                                   this));
    layout->addStretch();

    // The slot ignores what load() itself sets off.
    connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this,
            &TextMessagePaneOptionsPage::onOptionChanged);
    // Both buttons are connected, so one switch from "show" to "hide" can call the slot twice,
    // once for each button that toggles.
    connect(m_showImagePreviews, &MCheckBox::toggled, this,
            &TextMessagePaneOptionsPage::onOptionChanged);
    connect(m_hideImagePreviews, &MCheckBox::toggled, this,
            &TextMessagePaneOptionsPage::onOptionChanged);
}

TextMessagePaneOptionsPage::~TextMessagePaneOptionsPage() = default;

// A profile must be present, otherwise the controls are left as they are. With the stored bool
// false, the "hide" button is checked, so a loaded page does not depend on which button was
// checked before.
void TextMessagePaneOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    const TextMessagePaneConfig& config = TextMessagePaneConfig::getFrom(editedProfile);
    m_zoomAndFontWidget->setZoom(config.m_zoomPercent);
    m_zoomAndFontWidget->setFontFamily(config.m_fontFamily);
    if (config.m_showImagePreviewsByDefault)
        m_showImagePreviews->setChecked(true);
    else
        m_hideImagePreviews->setChecked(true);
}

void TextMessagePaneOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // A fresh section: the page edits every key of it.
    TextMessagePaneConfig config;
    config.m_zoomPercent = m_zoomAndFontWidget->zoom();
    config.m_fontFamily = m_zoomAndFontWidget->fontFamily();
    // The "hide" button is not read: an unchecked "show" is stored as false, which load() maps
    // back to "hide".
    config.m_showImagePreviewsByDefault = m_showImagePreviews->isChecked();
    // Replaces the section with one built from defaults plus these three values, so a new key in
    // TextMessagePaneConfig needs a control here or has to be carried over from the stored
    // section.
    config.saveTo(editedProfile);
}

} // namespace options_dialog_impl
