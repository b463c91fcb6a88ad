/*
 * Checks the translated texts of the input pane, language by language. The helper switches the
 * program-wide language, collects the texts and returns to English, so that no test leaves another
 * language behind for the next one.
 */
#include "input_pane_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QSet>
#include <QTest>

namespace input_texts_test {

QStringList inputPaneTextsIn(Tr::LanguageId language)
{
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    // The list holds functions, not finished strings, so each text is looked up here, after the
    // switch of language.
    for (const auto& text : InputPaneTexts::all())
        texts << text();
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

} // namespace input_texts_test

class InputPaneTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data() { addDisplayLanguageRows(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        const QStringList english = input_texts_test::inputPaneTextsIn(Tr::English);
        const QStringList texts = input_texts_test::inputPaneTextsIn(Tr::LanguageId(language));
        QCOMPARE(texts.size(), english.size());
        for (int i = 0; i < texts.size(); ++i) {
            // The English text serves as the failure message, because it tells which entry is
            // empty or untranslated.
            QVERIFY2(!texts[i].trimmed().isEmpty(), qPrintable(english[i]));
            if (language != Tr::English)
                QVERIFY2(texts[i] != english[i], qPrintable(english[i]));
        }
        // A set drops duplicates, so the sizes differ if two entries share a translation, for
        // example if "Send" and "Send the message" came out the same.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    }

    void englishTexts()
    {
        QCOMPARE(input_texts_test::inputPaneTextsIn(Tr::English),
                 QStringList({"Send", "Send the message", "Invite", "Waiting for server",
                              "Cancel edit", "Select smiley"}));
    }

    // The console offers no texts of its own in these.
    void otherLanguagesFallBackToEnglish()
    {
        const QStringList english = input_texts_test::inputPaneTextsIn(Tr::English);
        for (const Tr::LanguageId language : {Tr::Spanish, Tr::Hungarian, Tr::Ukrainian})
            QCOMPARE(input_texts_test::inputPaneTextsIn(language), english);
    }
};

QTEST_MAIN(InputPaneTextsTest)
#include "tst_input_pane_texts.moc"
