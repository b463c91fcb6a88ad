#pragma once

#include "internationalization/tr.h"

#include <QList>
#include <QWidget>

class MCheckBox;

// A column of radio buttons, one per offered display language, with the
// language in use checked. Each button carries its language as the property
// "LanguageId". Building the widget announces nothing.
class SelectDisplayLanguageWidget : public QWidget
{
    Q_OBJECT

public:
    SelectDisplayLanguageWidget(const QList<Tr::LanguageId>& languages, QWidget* parent = nullptr);

    // English when no button is checked.
    Tr::LanguageId selectedDisplayLanguage() const;
    // Like a click; a language not offered changes nothing.
    void setSelectedDisplayLanguage(Tr::LanguageId language);

    const QList<MCheckBox*>& radioButtons() const { return m_radioButtons; }

signals:
    void displayLanguageSelected(Tr::LanguageId language);

private slots:
    void onRadioButtonToggled(bool checked);

private:
    MCheckBox* buttonOf(Tr::LanguageId language) const;

    QList<MCheckBox*> m_radioButtons;
};
