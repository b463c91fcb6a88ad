/*
 * Checks how a Tr picks one of its texts by the current language, and how language ids, codes and
 * names map to each other. The current language is static state shared by all Tr objects, so
 * cleanup() sets it back to English after each test and each row. Unknown input falls back to a
 * fixed result, in some cases with a logged message that the tests also expect.
 */
#include "internationalization/tr.h"
#include "message_recorder.h"

#include <QTest>

class TrTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Tr::setCurrentLanguageId(Tr::English); }

    void lookupFallsBack_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("expected");
        // The text under test has English "en", Russian "ru", German "" and French "fr".
        QTest::newRow("current language present") << int(Tr::Russian) << "ru";
        QTest::newRow("current language missing") << int(Tr::Chinese) << "en";
        // An empty text counts as missing, so the English one is used.
        QTest::newRow("current language empty") << int(Tr::German) << "en";
        // An id that belongs to no language must not break the lookup.
        QTest::newRow("outside the table") << 9 << "en";
    }
    void lookupFallsBack()
    {
        QFETCH(int, current);
        QFETCH(QString, expected);
        const Tr text{
            {Tr::English, "en"}, {Tr::Russian, "ru"}, {Tr::German, ""}, {Tr::French, "fr"}};
        Tr::setCurrentLanguageId(Tr::LanguageId(current));
        QCOMPARE(text.toString(), expected);
    }

    void englishIsTheDefaultLanguage()
    {
        QCOMPARE(Tr::currentLanguageId(), Tr::English);
        const Tr text{{Tr::German, "de"}, {Tr::English, "en"}};
        QCOMPARE(text.toString(), QStringLiteral("en"));
    }

    // English is the only fallback. The German text is not used just because it is there.
    void noEnglishGivesEmptyText()
    {
        const Tr text{{Tr::German, "nur deutsch"}};
        QCOMPARE(text.toString(), QString());
    }

    void lastEntryForALanguageWins()
    {
        const Tr text{{Tr::English, "first"}, {Tr::English, "second"}};
        QCOMPARE(text.toString(), QStringLiteral("second"));
    }

    void codesRoundTrip()
    {
        const auto& map = Tr::languageInfoMap();
        // Has to be updated when a language is added or removed.
        QCOMPARE(map.size(), 9);
        // A code that is not found maps to English and would return as "en", so a broken entry
        // shows up for every other language.
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            QCOMPARE(Tr::toLanguageCode(Tr::toLanguageId(it->code)), it->code);
        QCOMPARE(Tr::toLanguageId("de"), Tr::German);
        QCOMPARE(Tr::toLanguageName(Tr::Chinese), QStringLiteral("汉语 - Chinese"));
    }

    void unknownCodesAndIds()
    {
        // Codes are case-sensitive: "de" is found above, "DE" is not.
        QTest::ignoreMessage(QtCriticalMsg, "LanguageId not found by languageCode: \"DE\"");
        QCOMPARE(Tr::toLanguageId("DE"), Tr::English);
        QTest::ignoreMessage(QtCriticalMsg, "Language code not found by languageId: 9");
        QCOMPARE(Tr::toLanguageCode(Tr::LanguageId(9)), QStringLiteral("en"));
        // Collects the messages from here on, to show that toLanguageName() logs nothing for an
        // unknown id, unlike the two calls before it.
        MessageRecorder recorder;
        QCOMPARE(Tr::toLanguageName(Tr::LanguageId(9)), QString());
        QCOMPARE(recorder.texts(), QStringList()); // silently
    }
};

QTEST_GUILESS_MAIN(TrTest)
#include "tst_tr.moc"
