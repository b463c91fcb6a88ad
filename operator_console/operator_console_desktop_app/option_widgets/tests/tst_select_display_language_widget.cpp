/*
 * Checks the language selector by mouse and by setter, comparing the signals it emits with the
 * buttons left checked. The selector reads the process-wide current language when it is built, so
 * each test sets that language before creating one. Checked buttons are read from the widgets
 * themselves, because selectedDisplayLanguage() reports English both when English is checked and
 * when nothing is.
 */
#include "select_display_language_widget.h"

#include "mcheck_box/m_check_box.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The languages the Regional page offers, in its order.
const QList<Tr::LanguageId> offeredLanguages = {Tr::German, Tr::English, Tr::French, Tr::Russian,
                                                Tr::Chinese};

// Aims at the centre of the button, so the selector has to be resized and shown first to give its
// buttons a real geometry.
void clickButton(MCheckBox* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() / 2, button->height() / 2));
}

// Returns a list so that a column with no button checked, or with two, shows up in a comparison.
QList<Tr::LanguageId> checkedLanguages(const SelectDisplayLanguageWidget& selector)
{
    QList<Tr::LanguageId> checked;
    for (const MCheckBox* button : selector.radioButtons()) {
        if (button->isChecked())
            checked << Tr::LanguageId(button->property("LanguageId").toInt());
    }
    return checked;
}

} // namespace

class SelectDisplayLanguageWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, undoing the Spanish that one of them sets.
    void init() { Tr::setCurrentLanguageId(Tr::English); }
    void cleanupTestCase() { Tr::setCurrentLanguageId(Tr::English); }

    void oneRadioButtonPerLanguageWithTheCurrentChecked()
    {
        SelectDisplayLanguageWidget selector(offeredLanguages);
        QStringList texts;
        QList<Tr::LanguageId> ids;
        for (const MCheckBox* button : selector.radioButtons()) {
            QCOMPARE(button->mode(), MCheckBox::RadioButtonMode);
            QCOMPARE(button->parentWidget(), &selector);
            texts << button->text();
            ids << Tr::LanguageId(button->property("LanguageId").toInt());
        }
        // Apart from English, each text is the language's own name followed by its English one.
        QCOMPARE(texts, QStringList({"Deutsch - German", "English", "Français - French",
                                     "Русский - Russian", "汉语 - Chinese"}));
        QCOMPARE(ids, offeredLanguages);
        QCOMPARE(checkedLanguages(selector), QList<Tr::LanguageId>{Tr::English});
        QCOMPARE(selector.selectedDisplayLanguage(), Tr::English);
    }

    // Index 1 is left out: it is English, already checked by init(), and clicking it would
    // announce nothing.
    void clickingAnotherLanguageEmitsItOnce_data()
    {
        QTest::addColumn<int>("index");
        // Above and below the checked English: the old choice lets go after the new one checks.
        QTest::newRow("German") << 0;
        QTest::newRow("French") << 2;
        QTest::newRow("Russian") << 3;
        QTest::newRow("Chinese") << 4;
    }
    void clickingAnotherLanguageEmitsItOnce()
    {
        QFETCH(int, index);
        SelectDisplayLanguageWidget selector(offeredLanguages);
        selector.resize(300, 200);
        selector.show();
        QSignalSpy selections(&selector, &SelectDisplayLanguageWidget::displayLanguageSelected);
        clickButton(selector.radioButtons().at(index));
        // Two buttons toggle on such a click, but only the one that goes on may be announced.
        QCOMPARE(selections.size(), 1);
        QCOMPARE(selections.at(0).at(0).value<Tr::LanguageId>(), offeredLanguages.at(index));
        QCOMPARE(checkedLanguages(selector), QList<Tr::LanguageId>{offeredLanguages.at(index)});
        QCOMPARE(selector.selectedDisplayLanguage(), offeredLanguages.at(index));

        // The checked one again: no choice.
        clickButton(selector.radioButtons().at(index));
        QCOMPARE(selections.size(), 1);
    }

    // Spanish has no button here. English is then merely the fallback of
    // selectedDisplayLanguage(), which the empty list of checked buttons proves.
    void aCurrentLanguageNotOfferedChecksNothing()
    {
        Tr::setCurrentLanguageId(Tr::Spanish);
        SelectDisplayLanguageWidget selector(offeredLanguages);
        QVERIFY(checkedLanguages(selector).isEmpty());
        QCOMPARE(selector.selectedDisplayLanguage(), Tr::English);
    }

    void settingALanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("emissions");
        // Ukrainian has no button, so the check stays on English and no signal is sent.
        QTest::newRow("not offered") << int(Tr::Ukrainian) << int(Tr::English) << 0;
        QTest::newRow("the checked one") << int(Tr::English) << int(Tr::English) << 0;
        QTest::newRow("another offered") << int(Tr::Russian) << int(Tr::Russian) << 1;
    }
    void settingALanguage()
    {
        QFETCH(int, language);
        QFETCH(int, selected);
        QFETCH(int, emissions);
        SelectDisplayLanguageWidget selector(offeredLanguages);
        // The spy comes after construction, so the count covers the setter alone. The selector is
        // never shown, as the setter needs no geometry.
        QSignalSpy selections(&selector, &SelectDisplayLanguageWidget::displayLanguageSelected);
        selector.setSelectedDisplayLanguage(Tr::LanguageId(language));
        QCOMPARE(selections.size(), emissions);
        // Without an emission the spy is empty and has no first entry to read.
        if (emissions)
            QCOMPARE(selections.at(0).at(0).value<Tr::LanguageId>(), Tr::LanguageId(selected));
        QCOMPARE(checkedLanguages(selector), QList<Tr::LanguageId>{Tr::LanguageId(selected)});
    }
};

QTEST_MAIN(SelectDisplayLanguageWidgetTest)
#include "tst_select_display_language_widget.moc"
