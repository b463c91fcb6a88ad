#include "room_translation_language_code_registry.h"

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

        const qsizetype before = registry.availableLanguageDisplayNames().size();
        registry.addLanguageCode("ca");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(registry.languageDisplayName("ca"), QStringLiteral("CA"));
        const QStringList names = registry.availableLanguageDisplayNames();
        QCOMPARE(names.size(), before + 1);
        QCOMPARE(names.indexOf("CA"), names.indexOf("Bengali") + 1);
        QCOMPARE(names.indexOf("Czech"), names.indexOf("CA") + 1);

        registry.addLanguageCode("ca");
        registry.addLanguageCode("");
        registry.addLanguageCode("de");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(registry.availableLanguageDisplayNames().size(), before + 1);
        QCOMPARE(registry.languageDisplayName("de"), QStringLiteral("German"));
    }

    void upperCaseFollowsUnicode()
    {
        auto& registry = RoomTranslationLanguageCodeRegistry::instance();
        registry.addLanguageCode(QString::fromUtf8("\xC3\x9F"
                                                   "x")); // sharp s upper-cases to SS
        QCOMPARE(registry.languageDisplayName(QString::fromUtf8("\xC3\x9F"
                                                                "x")),
                 QStringLiteral("SSX"));
    }
};

QTEST_GUILESS_MAIN(RoomTranslationLanguageCodeRegistryTest)
#include "tst_room_translation_language_code_registry.moc"
