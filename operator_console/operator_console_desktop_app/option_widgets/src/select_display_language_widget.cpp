/*
 * Builds a column of radio-mode check boxes and turns their toggles into displayLanguageSelected.
 * The property on each button is the only link between button and language, so lookups in both
 * directions read it. A click and setSelectedDisplayLanguage() end in the same toggled handler and
 * are therefore announced alike.
 */
#include "select_display_language_widget.h"

#include "mcheck_box/m_check_box.h"

#include <QVBoxLayout>
#include <QVariant>

namespace {

const char* const languageIdProperty = "LanguageId";

Tr::LanguageId languageOf(const QObject* button)
{
    // A missing property would read as 0, so this only makes sense for buttons set up by the
    // constructor.
    return Tr::LanguageId(button->property(languageIdProperty).toInt());
}

} // namespace

SelectDisplayLanguageWidget::SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages,
                                                         QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (Tr::LanguageId language : languages) {
        auto* button =
            new MCheckBox(MCheckBox::RadioButtonMode, Tr::toLanguageName(language), this);
        button->setProperty(languageIdProperty, int(language));
        m_radioButtons.append(button);
        layout->addWidget(button);
    }
    // Null when the current language has no button; the column then starts with nothing checked.
    if (MCheckBox* current = buttonOf(Tr::currentLanguageId()))
        current->setChecked(true);
    // Only now: the initial check is no choice of the operator's.
    for (MCheckBox* button : m_radioButtons)
        connect(button, &MCheckBox::toggled, this,
                &SelectDisplayLanguageWidget::onRadioButtonToggled);
}

Tr::LanguageId SelectDisplayLanguageWidget::selectedDisplayLanguage() const
{
    for (const MCheckBox* button : m_radioButtons) {
        if (button->isChecked())
            return languageOf(button);
    }
    return Tr::English;
}

void SelectDisplayLanguageWidget::setSelectedDisplayLanguage(Tr::LanguageId language)
{
    if (MCheckBox* button = buttonOf(language))
        button->setChecked(true);
}

void SelectDisplayLanguageWidget::onRadioButtonToggled(bool checked)
{
    // Switching languages toggles two buttons; ignoring the one that goes off leaves a single
    // signal per choice.
    if (!checked)
        return;
    // The button just checked, not the first checked one: a radio button
    // announces its check before the old choice lets go of its own.
    emit displayLanguageSelected(languageOf(sender()));
}

MCheckBox* SelectDisplayLanguageWidget::buttonOf(Tr::LanguageId language) const
{
    for (MCheckBox* button : m_radioButtons) {
        if (languageOf(button) == language)
            return button;
    }
    return nullptr;
}
