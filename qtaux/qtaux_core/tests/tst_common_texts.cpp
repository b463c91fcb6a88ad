/*
 * Checks that the shared button texts follow the current display language. The tests set the
 * language through Tr and then read CommonTexts, which must answer for the language set at that
 * moment. The setting is shared by all tests, so it is put back to English after each one.
 */
#include "internationalization/common_texts.h"
#include "internationalization/tr.h"

#include <QTest>

class CommonTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void followTheDisplayLanguage_data()
    {
        // An int, so that a row can also hold 9, which must fall back to English.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("en") << int(Tr::English) << "Apply"
                            << "Cancel";
        QTest::newRow("de") << int(Tr::German) << "Anwenden"
                            << "Abbrechen";
        QTest::newRow("tr") << int(Tr::Turkish) << "Uygula"
                            << "İptal";
        QTest::newRow("zh") << int(Tr::Chinese) << "应用"
                            << "取消";
        QTest::newRow("outside the table") << 9 << "Apply"
                                           << "Cancel";
    }
    void followTheDisplayLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, apply);
        QFETCH(QString, cancel);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        QCOMPARE(CommonTexts::apply(), apply);
        QCOMPARE(CommonTexts::cancel(), cancel);
    }

    void everyLanguageHasItsOwnText()
    {
        for (auto it = Tr::languageInfoMap().constBegin(); it != Tr::languageInfoMap().constEnd();
             ++it) {
            Tr::setCurrentLanguageId(it.key());
            const bool english = it.key() == Tr::English;
            // Must be equal for English and differ elsewhere, so a language left with the English
            // text fails.
            QCOMPARE(CommonTexts::apply() == QLatin1String("Apply"), english);
            QCOMPARE(CommonTexts::cancel() == QLatin1String("Cancel"), english);
        }
    }
};

QTEST_GUILESS_MAIN(CommonTextsTest)
#include "tst_common_texts.moc"
