/*
 * Checks the process-wide registry that maps translation language codes to display names and back.
 * The built-in list is read first; later functions add codes, watch the change signal with
 * QSignalSpy and see malformed codes refused. Since the registry is a singleton that is not reset
 * between functions, additions pile up, and the last function counts on exactly those made before
 * it.
 */
#include "room_translation_language_code_registry.h"

#include "message_recorder.h"

#include <QSignalSpy>
#include <QTest>

class RoomTranslationLanguageCodeRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    // The registry is process-wide and only grows: its first state is read before any
    // test function runs, whatever their order.
    void initTestCase()
    {
        const auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        const QStringList names = registry.availableLanguageDisplayNames();
        QCOMPARE(names.size(), 41);
        // The list follows the codes, not the names, which is why Bulgarian comes before Bengali.
        // Offset 38 of 41 leaves the last three names.
        QCOMPARE(names.mid(0, 5),
                 (QStringList{"Arabic", "Azerbaijani", "Bulgarian", "Bengali", "Czech"}));
        QCOMPARE(names.mid(38), (QStringList{"Vietnamese", "Chinese", "Chinese(traditional)"}));
    }

    void lookups_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("nb") << "nb"
                            << "Norwegian";
        QTest::newRow("traditional Chinese") << "zt"
                                             << "Chinese(traditional)";
        QTest::newRow("unknown code") << "xx"
                                      << "";
    }
    void lookups()
    {
        QFETCH(QString, code);
        QFETCH(QString, displayName);
        const auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        QCOMPARE(registry.languageDisplayName(code), displayName);
        // The empty name marks the unknown row: the code must then be absent, and the reverse
        // lookup is left out.
        QCOMPARE(registry.containsLanguageCode(code), !displayName.isEmpty());
        if (!displayName.isEmpty())
            QCOMPARE(registry.languageCodeByDisplayName(displayName), code);
    }

    void nameLookupIsExact()
    {
        const auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        QVERIFY(registry.languageCodeByDisplayName("chinese").isEmpty());
        QVERIFY(registry.languageCodeByDisplayName("Chinese ").isEmpty());
    }

    void addedCodeLandsInCodeOrder()
    {
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        QSignalSpy changed(&registry,
                           &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);

        // Read here instead of assuming 41, so that codes added earlier do not matter.
        const qsizetype before = registry.availableLanguageDisplayNames().size();
        registry.addLanguageCode("ca");
        QCOMPARE(changed.size(), 1);
        // A code without a built-in name is shown as the code itself in capitals.
        QCOMPARE(registry.languageDisplayName("ca"), QStringLiteral("CA"));
        const QStringList names = registry.availableLanguageDisplayNames();
        QCOMPARE(names.size(), before + 1);
        QCOMPARE(names.indexOf("CA"), names.indexOf("Bengali") + 1);
        QCOMPARE(names.indexOf("Czech"), names.indexOf("CA") + 1);

        // None of these three changes the list or sends a signal: ca is a repeat, the empty code
        // is ignored, and de keeps its built-in name German instead of becoming DE.
        registry.addLanguageCode("ca");
        registry.addLanguageCode("");
        registry.addLanguageCode("de");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(registry.availableLanguageDisplayNames().size(), before + 1);
        QCOMPARE(registry.languageDisplayName("de"), QStringLiteral("German"));
    }

    void malformedCodesAreRefused_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("upper case") << "DE";
        QTest::newRow("one letter") << "x";
        QTest::newRow("four letters") << "abcd";
        // Two characters long and lower case, so neither the length nor the case rules it out; it
        // is refused because the first letter is not ASCII.
        QTest::newRow("sharp s") << QString::fromUtf8("\xC3\x9F"
                                                      "x");
        QTest::newRow("blank") << "de ";
        QTest::newRow("empty subtag") << "zh--Hant";
        // The second part has nine characters; the four of zh-Hant are accepted further down.
        QTest::newRow("long subtag") << "en-abcdefghi";
        QTest::newRow("markup") << "<b>";
    }
    void malformedCodesAreRefused()
    {
        QFETCH(QString, code);
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        QSignalSpy changed(&registry,
                           &RoomTranslationLanguageCodeRegistry::availableLanguageCodesChanged);
        // Catches the logged refusal. Its texts are not compared, because this kind is logged only
        // the first time and later rows log nothing.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        registry.addLanguageCode(code);
        QVERIFY(!registry.containsLanguageCode(code));
        QCOMPARE(changed.size(), 0);
    }

    void tagsWithSubtagsAreTaken()
    {
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        registry.addLanguageCode("zh-Hant");
        registry.addLanguageCode("sgn-ase-US");
        // Only the display name is put in capitals; the code keeps its mixed case for lookups.
        QCOMPARE(registry.languageDisplayName("zh-Hant"), QStringLiteral("ZH-HANT"));
        QVERIFY(registry.containsLanguageCode("sgn-ase-US"));
    }

    // Runs last: it fills the registry. A server naming ever new codes grows it
    // to the bound and no further, and each kind of refusal is logged once.
    void codesFromAFloodAreBounded()
    {
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        for (int i = 0; i < 20000; ++i) {
            // Base 36 padded to four characters gives a distinct lower-case suffix per round, from
            // 0000 to 0ffj.
            const QString suffix = QString::number(i, 36).rightJustified(4, QLatin1Char('0'));
            registry.addLanguageCode("ab-" + suffix);
            // Refused for its capitals even while there is still room, so it takes no place in the
            // count.
            registry.addLanguageCode("AB-" + suffix);
        }
        QCOMPARE(registry.availableLanguageDisplayNames().size(),
                 RoomTranslationLanguageCodeRegistry::maxLanguageCodes);
        QVERIFY(!registry.containsLanguageCode("AB-0000"));
        // The malformed kind was logged by an earlier test already.
        QCOMPARE(recorder.texts(),
                 QStringList{"Translation language code refused, 500 codes known already: " +
                             QStringLiteral("ab-") +
                             QString::number(
                                 RoomTranslationLanguageCodeRegistry::maxLanguageCodes - 41 - 3, 36)
                                 .rightJustified(4, QLatin1Char('0'))});
    }
};

QTEST_GUILESS_MAIN(RoomTranslationLanguageCodeRegistryTest)
#include "tst_room_translation_language_code_registry.moc"
