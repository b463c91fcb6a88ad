/*
 * Edits the message editor's Enter key behaviour, zoom and font for one profile. load() copies the
 * profile's config section into two widgets, and save() builds a new section from them and stores
 * it. Between the two, each change in either widget reaches the page through onOptionChanged().
 * Both steps do nothing when there is no profile.
 */
#include "impl/text_message_editor_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "enter_key_behavior_widget.h"
#include "graphics/dpi_info.h"
#include "mgroup_box/m_group_box.h"
#include "profile.h"
#include "text_message_editor_config.h"
#include "zoom_and_font_widget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

TextMessageEditorOptionsPage::TextMessageEditorOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
    , m_enterKeyBehaviorWidget(new EnterKeyBehaviorWidget(this))
    , m_zoomAndFontWidget(new ZoomAndFontWidget(this))
{
    setTitle(OptionsDialogTexts::inputArea());
    setIcon(OptionsDialogIcons::instance().messageInputArea);
    // This is the same section class that load() reads and save() writes; the three have to stay
    // in step.
    setConfigSectionClassName(TextMessageEditorConfig::staticConfigSectionClassName());

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(10));

    layout->addWidget(OptionGroup::createHolding(OptionsDialogTexts::enterKeyBehavior(),
                                                 {m_enterKeyBehaviorWidget}, this));
    layout->addWidget(
        OptionGroup::createHolding(OptionsDialogTexts::zoomAndFont(), {m_zoomAndFontWidget}, this));
    // The stretch takes the spare height, which keeps the groups together at the top.
    layout->addStretch();

    // The slot ignores what load() itself sets off.
    QObject::connect(m_zoomAndFontWidget, &ZoomAndFontWidget::changed, this,
                     &TextMessageEditorOptionsPage::onOptionChanged);
    QObject::connect(m_enterKeyBehaviorWidget, &EnterKeyBehaviorWidget::changed, this,
                     &TextMessageEditorOptionsPage::onOptionChanged);
}

TextMessageEditorOptionsPage::~TextMessageEditorOptionsPage() = default;

// Without a profile the widgets keep the values they had.
void TextMessageEditorOptionsPage::load()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    const TextMessageEditorConfig& config = TextMessageEditorConfig::getFrom(editedProfile);
    // The config holds the behaviour as a plain int; save() turns it back with toInt(), so the two
    // conversions must match.
    m_enterKeyBehaviorWidget->setEnterKeyBehavior(
        EnterKeyBehavior::fromInt(config.m_enterKeyBehavior));
    m_zoomAndFontWidget->setZoom(config.m_zoomPercent);
    m_zoomAndFontWidget->setFontFamily(config.m_fontFamily);
}

// Since the section starts from its defaults and not from the stored one, a key added to
// TextMessageEditorConfig without a control here would be reset to its default on each save.
void TextMessageEditorOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // A fresh section: the page edits every key of it.
    TextMessageEditorConfig config;
    config.m_enterKeyBehavior = m_enterKeyBehaviorWidget->enterKeyBehavior().toInt();
    config.m_zoomPercent = m_zoomAndFontWidget->zoom();
    config.m_fontFamily = m_zoomAndFontWidget->fontFamily();
    config.saveTo(editedProfile);
}

} // namespace options_dialog_impl
