/*
 * Edits two settings that are stored in different places: the display language in the
 * application's common section and the text direction in the profile's regional section. A
 * language selector and two radio buttons hold the values and report changes to onOptionChanged().
 * load() and save() handle both places and leave out the profile's part when there is no profile,
 * so the language can be edited even then.
 */
#include "impl/regional_options_page.h"

#include "impl/option_group.h"
#include "impl/options_dialog_icons.h"
#include "impl/options_dialog_texts.h"

#include "application_config.h"
#include "common_config.h"
#include "graphics/dpi_info.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mlabel/m_label.h"
#include "profile.h"
#include "regional_config.h"
#include "select_display_language_widget.h"

#include <QVBoxLayout>

namespace options_dialog_impl {

RegionalOptionsPage::RegionalOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr)
{
    setIcon(OptionsDialogIcons::instance().regional);
    setTitle(OptionsDialogTexts::regional());
    setConfigSectionClassName(RegionalConfig::staticConfigSectionClassName());

    // The three control members are assigned here and not in an initializer list, so nothing above
    // this point may use them.
    m_languageSelector =
        new SelectDisplayLanguageWidget(RegionalConfig::supportedDisplayLanguages(), this);
    m_leftToRight =
        new MCheckBox(MCheckBox::RadioButtonMode, OptionsDialogTexts::leftToRightLayout(), this);
    m_rightToLeft =
        new MCheckBox(MCheckBox::RadioButtonMode, OptionsDialogTexts::rightToLeftLayout(), this);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(10));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MLabel(OptionsDialogTexts::commonSettingsForAllProfiles(), this));
    layout->addWidget(OptionGroup::createHolding(OptionsDialogTexts::consoleLanguage(),
                                                 {m_languageSelector}, this));
    // Both radios in one group, so checking one unchecks the other.
    layout->addWidget(OptionGroup::createHolding(OptionsDialogTexts::textLayout(),
                                                 {m_leftToRight, m_rightToLeft}, this));
    layout->addStretch();

    connect(m_languageSelector, &SelectDisplayLanguageWidget::displayLanguageSelected, this,
            &RegionalOptionsPage::onOptionChanged);
    // Changing the direction switches one radio button off and the other on, so a single click can
    // report two changes.
    connect(m_leftToRight, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
    connect(m_rightToLeft, &MCheckBox::toggled, this, &RegionalOptionsPage::onOptionChanged);
}

void RegionalOptionsPage::load()
{
    m_languageSelector->setSelectedDisplayLanguage(
        CommonConfig::getFrom(ApplicationConfig::instance()).m_displayLanguage);
    // The test of profile() comes first so that getFrom() is not given a null pointer; without a
    // profile the direction is shown as left to right.
    const bool rightToLeft = profile() && RegionalConfig::getFrom(profile()).m_bUseRTL;
    (rightToLeft ? m_rightToLeft : m_leftToRight)->setChecked(true);
}

void RegionalOptionsPage::save()
{
    if (Profile* editedProfile = profile()) {
        RegionalConfig regional;
        // Only this button is read, so left to right is stored if neither is checked.
        regional.m_bUseRTL = m_rightToLeft->isChecked();
        regional.saveTo(editedProfile);
    }
    ApplicationConfig* applicationConfig = ApplicationConfig::instance();
    // Starts from the stored section because the page edits just the language; a newly constructed
    // one would reset whatever else the section holds.
    CommonConfig common = CommonConfig::getFrom(applicationConfig);
    common.m_displayLanguage = m_languageSelector->selectedDisplayLanguage();
    common.saveTo(applicationConfig);
}

} // namespace options_dialog_impl
