#pragma once

#include "options_widget/options_page.h"

class MCheckBox;
class SelectDisplayLanguageWidget;

namespace options_dialog_impl {

// The "Regional" page: the program's display language (common to all
// profiles) and the profile's text direction. A new language is only stored;
// the application offers the restart that applies it.
class RegionalOptionsPage : public OptionsPage
{
public:
    explicit RegionalOptionsPage(OptionsWidget* optionsWidget);

    void load() override;
    // The profile's section first, then the common one.
    void save() override;

    SelectDisplayLanguageWidget* languageSelector() const { return m_languageSelector; }
    MCheckBox* leftToRightRadioButton() const { return m_leftToRight; }
    MCheckBox* rightToLeftRadioButton() const { return m_rightToLeft; }

private:
    SelectDisplayLanguageWidget* m_languageSelector;
    MCheckBox* m_leftToRight;
    MCheckBox* m_rightToLeft;
};

} // namespace options_dialog_impl
