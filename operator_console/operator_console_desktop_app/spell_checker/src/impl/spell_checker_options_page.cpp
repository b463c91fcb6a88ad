/*
 * Builds the spelling settings page and moves values between its controls and a
 * SpellCheckerConfig. One table pairs each check box with its config flag and serves both
 * directions, while the language list and the suggestion count are handled next to it. Loading and
 * resetting fill the controls through the same setter; saving reads them back into the profile.
 * The disabling box and the language choice together decide which groups are enabled.
 */
#include "impl/spell_checker_options_page.h"

#include "impl/languages_widget.h"
#include "impl/spell_checker_config.h"
#include "impl/spell_checker_texts.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_base.h"
#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box.h"
#include "mspinbox/m_spin_box.h"
#include "profile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

// Q_INIT_RESOURCE cannot stand inside a namespace; registering twice is
// harmless.
static void initSpellCheckerResources()
{
    // The argument has to match the base name of the resource collection file, as it becomes part
    // of the name of the function being called.
    Q_INIT_RESOURCE(spell_checker);
}

namespace spell_checker_impl {

namespace {

// An inner group layout with the page's margins.
template <typename Layout>
Layout* groupLayout(MGroupBox* group, const DpiInfo& dpi)
{
    // Passing the group to the constructor installs the layout on it, so callers only add their
    // widgets.
    auto* layout = new Layout(group);
    layout->setContentsMargins(dpi.scaled(QMargins(0, 4, 0, 0)));
    return layout;
}

} // namespace

// The groups are parents of the boxes, so the class has to declare them before the boxes: members
// are initialised in declaration order, not in the order of this list.
SpellCheckerOptionsPage::SpellCheckerOptionsPage(OptionsWidget* optionsWidget,
                                                 const QString& dictionariesDir)
    : OptionsPage(optionsWidget)
    , m_disableCheckBox(new MCheckBox(SpellCheckerTexts::disableInstantSpellingCheck(), this))
    , m_resetButton(new MButton(SpellCheckerTexts::reset(), this))
    , m_languagesGroup(new MGroupBox(SpellCheckerTexts::languages(), this))
    , m_generalGroup(new MGroupBox(SpellCheckerTexts::generalOptions(), this))
    , m_suggestGroup(new MGroupBox(SpellCheckerTexts::suggestOptions(), this))
    , m_languageDependentGroup(new MGroupBox(SpellCheckerTexts::languageDependentOptions(), this))
    , m_languagesWidget(new LanguagesWidget(this, dictionariesDir))
    , m_caseSensitive(new MCheckBox(SpellCheckerTexts::caseSensitive(), m_generalGroup))
    , m_splitHyphenatedWords(
          new MCheckBox(SpellCheckerTexts::splitHyphenatedWords(), m_generalGroup))
    , m_stripPossessives(new MCheckBox(SpellCheckerTexts::stripPossessives(), m_generalGroup))
    , m_checkRepeatedWords(new MCheckBox(SpellCheckerTexts::checkRepeatedWords(), m_generalGroup))
    , m_ignoreUpperCaseWords(
          new MCheckBox(SpellCheckerTexts::ignoreUpperCaseWords(), m_generalGroup))
    , m_ignoreCapitalizedWords(
          new MCheckBox(SpellCheckerTexts::ignoreCapitalizedWords(), m_generalGroup))
    , m_ignoreMixedCase(new MCheckBox(SpellCheckerTexts::ignoreMixedCase(), m_generalGroup))
    , m_ignoreMixedDigits(new MCheckBox(SpellCheckerTexts::ignoreMixedDigits(), m_generalGroup))
    , m_suggestSplitWords(new MCheckBox(SpellCheckerTexts::suggestSplitWords(), m_suggestGroup))
    , m_maxSuggestCountSpinBox(new MSpinBox(m_suggestGroup))
    , m_splitContractedWords(
          new MCheckBox(SpellCheckerTexts::splitContractedWords(), m_languageDependentGroup))
    , m_splitWords(new MCheckBox(SpellCheckerTexts::splitWords(), m_languageDependentGroup))
    , m_suggestPhonetic(
          new MCheckBox(SpellCheckerTexts::suggestPhonetic(), m_languageDependentGroup))
{
    // The box bounds its value, so this page saves a count from 1 to 20 whatever was stored: a
    // stored 50 is shown as 20 and saved as 20.
    m_maxSuggestCountSpinBox->setRange(1, 20);
    m_resetButton->setButtonStyle(MButtonStyleBase::defaultStyle());

    setIcon(spellingIcon());
    setTitle(SpellCheckerTexts::spelling());
    // Taken from the section class itself, so the page and the section cannot disagree on the
    // name.
    setConfigSectionClassName(SpellCheckerConfig::staticConfigSectionClassName());
    setSaveMode(DeferredSaveMode);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaled(20));

    // Created without a parent; addLayout below hands it to the page's layout.
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_disableCheckBox);
    // Takes up the free width, which pushes the reset button to the far edge.
    topRow->addStretch();
    topRow->addWidget(m_resetButton);
    layout->addLayout(topRow);

    auto* languagesLayout = groupLayout<QHBoxLayout>(m_languagesGroup, dpi);
    // It was created as a child of the page. As a child of the group it is also disabled when
    // adjustControls() disables the group.
    m_languagesWidget->setParent(m_languagesGroup);
    languagesLayout->addWidget(m_languagesWidget, 1);

    auto* generalLayout = groupLayout<QVBoxLayout>(m_generalGroup, dpi);
    for (MCheckBox* box :
         {m_caseSensitive, m_splitHyphenatedWords, m_stripPossessives, m_checkRepeatedWords,
          m_ignoreUpperCaseWords, m_ignoreCapitalizedWords, m_ignoreMixedCase, m_ignoreMixedDigits})
        generalLayout->addWidget(box);

    auto* suggestLayout = groupLayout<QVBoxLayout>(m_suggestGroup, dpi);
    suggestLayout->addWidget(m_suggestSplitWords);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(SpellCheckerTexts::maxWordsInSuggestionList(), m_suggestGroup);
    // Lets a shortcut letter in the label's text, if it has one, move the focus to the spin box.
    countLabel->setBuddy(m_maxSuggestCountSpinBox);
    countRow->addWidget(countLabel);
    countRow->addWidget(m_maxSuggestCountSpinBox);
    countRow->addStretch();
    suggestLayout->addLayout(countRow);

    auto* languageDependentLayout = groupLayout<QVBoxLayout>(m_languageDependentGroup, dpi);
    for (MCheckBox* box : {m_splitContractedWords, m_splitWords, m_suggestPhonetic})
        languageDependentLayout->addWidget(box);

    for (MGroupBox* group :
         {m_languagesGroup, m_generalGroup, m_suggestGroup, m_languageDependentGroup})
        layout->addWidget(group);

    connect(m_resetButton, &QPushButton::clicked, this, &SpellCheckerOptionsPage::onReset);
    // The languages widget is not in the list given to watchControls, so its signal is connected
    // separately.
    connect(m_languagesWidget, &LanguagesWidget::changed, this,
            &SpellCheckerOptionsPage::onOptionChanged);
    // A new flag's check box belongs both here and in flagBoxes(): this list has its edits
    // watched, the table carries its value.
    watchControls({m_disableCheckBox, m_caseSensitive, m_splitHyphenatedWords, m_stripPossessives,
                   m_checkRepeatedWords, m_ignoreUpperCaseWords, m_ignoreCapitalizedWords,
                   m_ignoreMixedCase, m_ignoreMixedDigits, m_suggestPhonetic, m_suggestSplitWords,
                   m_splitContractedWords, m_splitWords, m_maxSuggestCountSpinBox});
}

SpellCheckerOptionsPage::~SpellCheckerOptionsPage() = default;

QList<std::pair<MCheckBox*, bool SpellCheckerConfig::*>> SpellCheckerOptionsPage::flagBoxes() const
{
    // Each pair joins a box to the config member it edits, so config.*flag reaches the right bool
    // in both setControls() and save(). The names do not always match: m_ignoreUpperCaseWords
    // edits m_bIgnoreAllCapsWord, and m_ignoreCapitalizedWords edits m_bIgnoreCappedWord. A box
    // left out would neither show its setting nor save it.
    return {{m_disableCheckBox, &SpellCheckerConfig::m_bDisableSpellChecker},
            {m_caseSensitive, &SpellCheckerConfig::m_bCaseSensitive},
            {m_splitHyphenatedWords, &SpellCheckerConfig::m_bSplitHyphenatedWords},
            {m_stripPossessives, &SpellCheckerConfig::m_bStripPossessives},
            {m_checkRepeatedWords, &SpellCheckerConfig::m_bCheckRepeatedWords},
            {m_ignoreUpperCaseWords, &SpellCheckerConfig::m_bIgnoreAllCapsWord},
            {m_ignoreCapitalizedWords, &SpellCheckerConfig::m_bIgnoreCappedWord},
            {m_ignoreMixedCase, &SpellCheckerConfig::m_bIgnoreMixedCase},
            {m_ignoreMixedDigits, &SpellCheckerConfig::m_bIgnoreMixedDigits},
            {m_suggestPhonetic, &SpellCheckerConfig::m_bSuggestPhonetic},
            {m_suggestSplitWords, &SpellCheckerConfig::m_bSuggestSplitWords},
            {m_splitContractedWords, &SpellCheckerConfig::m_bSplitContractedWords},
            {m_splitWords, &SpellCheckerConfig::m_bSplitWords}};
}

const SvgIcon& SpellCheckerOptionsPage::spellingIcon()
{
    // The static library's resources are registered by their first user.
    static const SvgIcon icon = [] {
        // Has to run before fromFile, since a ":/" path resolves only once its resources are
        // registered. As part of a static's initialiser it runs on the first call only.
        initSpellCheckerResources();
        return SvgIcon::fromFile(QStringLiteral(":/spell_checker_impl/spelling-icon.svg"));
    }();
    return icon;
}

void SpellCheckerOptionsPage::setControls(const SpellCheckerConfig& config)
{
    for (const auto& [box, flag] : flagBoxes())
        box->setChecked(config.*flag);
    // The spin box bounds a stored value outside its range.
    m_maxSuggestCountSpinBox->setValue(config.m_maxSuggestCount);
    // A stored language without an installed dictionary has no entry in the widget and is dropped
    // here, so the next save writes the list without it.
    m_languagesWidget->setSelectedLanguages(config.m_dictionaries);
    // Comes last because it depends on the final state of both the disabling box and the language
    // list.
    adjustControls();
}

void SpellCheckerOptionsPage::load()
{
    setControls(SpellCheckerConfig::getFrom(profile()));
}

void SpellCheckerOptionsPage::save()
{
    Profile* editedProfile = profile();
    if (!editedProfile)
        return;
    // Starts from the profile's current section, so a setting added there without a control on
    // this page would keep its value.
    SpellCheckerConfig config = SpellCheckerConfig::getFrom(editedProfile);
    for (const auto& [box, flag] : flagBoxes())
        config.*flag = box->isChecked();
    // An empty choice is kept as such: the config stores a marker for it, so it does not come back
    // as the default language.
    config.m_dictionaries = m_languagesWidget->selectedLanguages();
    config.m_maxSuggestCount = m_maxSuggestCountSpinBox->value();
    config.saveTo(editedProfile);
}

void SpellCheckerOptionsPage::adjustControls()
{
    const bool disabled = m_disableCheckBox->isChecked();
    m_languagesGroup->setEnabled(!disabled);
    // With checking on but no language chosen, only the languages group stays enabled, so that one
    // can still be picked. With checking off all four groups are disabled, while the disabling
    // box, which is outside them, stays usable.
    const bool optionsEnabled = !disabled && !m_languagesWidget->selectedLanguages().isEmpty();
    for (MGroupBox* group : {m_generalGroup, m_suggestGroup, m_languageDependentGroup})
        group->setEnabled(optionsEnabled);
}

void SpellCheckerOptionsPage::onReset()
{
    // A newly built section holds the defaults. Only the controls are filled from it here; the
    // values reach the profile through save().
    setControls(SpellCheckerConfig());
}

} // namespace spell_checker_impl
