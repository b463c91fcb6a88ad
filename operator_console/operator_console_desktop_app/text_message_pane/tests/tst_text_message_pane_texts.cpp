/*
 * Checks the wording of the pane in each display language. Both tests read the texts through one
 * helper, which switches the shared current language, calls each text and switches back to
 * English. One test compares a language with English entry by entry, the other pins the English
 * wording and its order.
 */
#include "text_message_pane_texts.h"

#include "display_languages.h"
#include "internationalization/tr.h"

#include <QSet>
#include <QTest>

namespace pane_texts_test {

// Each entry is called only after the switch, as the call is what yields the string. English is
// put back so that the next test starts from it.
QStringList paneTextsIn(Tr::LanguageId language)
{
    Tr::setCurrentLanguageId(language);
    QStringList texts;
    for (const auto& text : TextMessagePaneTexts::all())
        texts << text();
    Tr::setCurrentLanguageId(Tr::English);
    return texts;
}

} // namespace pane_texts_test

class TextMessagePaneTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextInEveryLanguage_data() { addDisplayLanguageRows(); }
    void everyTextInEveryLanguage()
    {
        QFETCH(int, language);
        const QStringList english = pane_texts_test::paneTextsIn(Tr::English);
        const QStringList texts = pane_texts_test::paneTextsIn(Tr::LanguageId(language));
        QCOMPARE(texts.size(), english.size());
        for (int i = 0; i < texts.size(); ++i) {
            // Each keeps its places for names and paths.
            QCOMPARE(texts[i].count("%1"), english[i].count("%1"));
            // The English row would compare with itself, so it skips this check.
            if (language != Tr::English)
                QVERIFY2(texts[i] != english[i], qPrintable(english[i]));
        }
        // A set drops duplicates: equal sizes mean that no two entries read the same in this
        // language.
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
    }

    void englishTexts()
    {
        QCOMPARE(
            pane_texts_test::paneTextsIn(Tr::English),
            QStringList({"%1 is typing...", "%1 are typing...", "Copy message text",
                         "Copy selection", "Save this message as canned response", "Copy image",
                         "Save image as...", "Copy link address", "Open link", "Copy chat text",
                         "Edit message", "Delete this message", "Message deletion confirmation",
                         "The message will be permanently deleted for all chat participants.",
                         "Proceed?", "Yes", "No", "The image could not be saved to %1",
                         "Waiting for the server: %1 message(s) not delivered yet"}));
    }
};

QTEST_MAIN(TextMessagePaneTextsTest)
#include "tst_text_message_pane_texts.moc"
