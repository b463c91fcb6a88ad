#pragma once

#include "impl/dictionary_files.h"
#include "options_widget/options_page.h"

#include <QList>

#include <utility>

class MButton;
class MCheckBox;
class MGroupBox;
class MSpinBox;
class SvgIcon;

namespace spell_checker_impl {

class LanguagesWidget;
class SpellCheckerConfig;

// The "Spelling" page: whether words are checked as they are typed, in which
// languages, and how they are judged and corrected. Its changes wait for the
// dialog's save.
class SpellCheckerOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    // The languages offered are the folders found in dictionariesDir.
    explicit SpellCheckerOptionsPage(OptionsWidget* optionsWidget,
                                     const QString& dictionariesDir = dictionariesDirPath());
    ~SpellCheckerOptionsPage() override;

    void adjustControls() override;
    void load() override;
    void save() override;

    static const SvgIcon& spellingIcon();

    MCheckBox* disableCheckBox() const { return m_disableCheckBox; }
    MButton* resetButton() const { return m_resetButton; }
    LanguagesWidget* languagesWidget() const { return m_languagesWidget; }
    MGroupBox* languagesGroup() const { return m_languagesGroup; }
    MGroupBox* generalGroup() const { return m_generalGroup; }
    MGroupBox* suggestGroup() const { return m_suggestGroup; }
    MGroupBox* languageDependentGroup() const { return m_languageDependentGroup; }
    MSpinBox* maxSuggestCountSpinBox() const { return m_maxSuggestCountSpinBox; }

private slots:
    void onReset();

private:
    void setControls(const SpellCheckerConfig& config);
    // Each check box with the settings flag it edits.
    QList<std::pair<MCheckBox*, bool SpellCheckerConfig::*>> flagBoxes() const;

    MCheckBox* m_disableCheckBox;
    MButton* m_resetButton;
    MGroupBox* m_languagesGroup;
    MGroupBox* m_generalGroup;
    MGroupBox* m_suggestGroup;
    MGroupBox* m_languageDependentGroup;
    LanguagesWidget* m_languagesWidget;
    MCheckBox* m_caseSensitive;
    MCheckBox* m_splitHyphenatedWords;
    MCheckBox* m_stripPossessives;
    MCheckBox* m_checkRepeatedWords;
    MCheckBox* m_ignoreUpperCaseWords;
    MCheckBox* m_ignoreCapitalizedWords;
    MCheckBox* m_ignoreMixedCase;
    MCheckBox* m_ignoreMixedDigits;
    MCheckBox* m_suggestSplitWords;
    MSpinBox* m_maxSuggestCountSpinBox;
    MCheckBox* m_splitContractedWords;
    MCheckBox* m_splitWords;
    MCheckBox* m_suggestPhonetic;
};

} // namespace spell_checker_impl
