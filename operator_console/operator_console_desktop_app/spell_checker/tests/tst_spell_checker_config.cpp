/*
 * Checks how the spelling settings travel between the configuration object, a profile and the
 * settings store, and when two configurations count as equal. The language list gets the closest
 * look, because it is kept as one comma-separated line with quoting and a special word for "no
 * language". Tests that use the store build their own ApplicationConfig and register the section
 * before they create the profile. No widget is involved, so the test runs without a GUI
 * application.
 */
#include "application_config.h"
#include "impl/spell_checker_config.h"
#include "message_recorder.h"
#include "profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

using spell_checker_impl::SpellCheckerConfig;

namespace {

// Loads a section that holds this one key into a fresh configuration. A line that cannot be read
// therefore shows up as the default, English (USA).
SpellCheckerConfig configLoadedFromLine(const QString& line)
{
    ConfigSectionData data;
    data.setString(QStringLiteral("m_dictionaries"), line);
    SpellCheckerConfig config;
    config.load(data);
    return config;
}

} // namespace

class TestSpellCheckerConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("spell_checker_config"));
    }

    // Every test and every data row starts without stored values, so what one row saves cannot
    // reach the next.
    void init() { QFile::remove(QSettings().fileName()); }

    void emptyStoreGivesTheDefaults()
    {
        ApplicationConfig applicationConfig;
        spell_checker_impl::registerSpellCheckerConfig();
        // Registering a second time must change nothing; the defaults and the key count below
        // would show it.
        spell_checker_impl::registerSpellCheckerConfig();
        Profile* profile = applicationConfig.getOrCreateProfile(QStringLiteral("p"));
        const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(profile);
        QCOMPARE(config.m_maxSuggestCount, 6);
        QCOMPARE(config.m_dictionaries, QStringList{"English (USA)"});
        QVERIFY(!config.m_bDisableSpellChecker);
        QVERIFY(config.m_bCaseSensitive);
        QVERIFY(config.m_bSuggestSplitWords);
        QCOMPARE(config.sectionName(), QStringLiteral("spellchecker"));

        QStringList keys;
        const ConfigSectionData saved = config.save();
        for (const auto& [key, value] : saved.pairs())
            keys << key;
        // Thirteen switches, the suggestion count and the language list. The order is checked too:
        // index 12 is the last switch, so mid(12) gives that one and the two values after it.
        QCOMPARE(keys.size(), 15);
        QCOMPARE(keys.first(), QStringLiteral("m_bDisableSpellChecker"));
        QCOMPARE(keys.mid(12),
                 (QStringList{"m_bSplitWords", "m_maxSuggestCount", "m_dictionaries"}));
    }

    void unregisteredGivesTheDefaultsWithALogLine()
    {
        // A registration does not outlast its ApplicationConfig: the test above registered the
        // section, yet this new object does not know it.
        ApplicationConfig applicationConfig;
        Profile* profile = applicationConfig.getOrCreateProfile(QStringLiteral("p"));
        // Created after the profile, so the single critical message counted below comes from the
        // lookup alone.
        MessageRecorder recorder(MessageRecorder::PassOn::No);
        const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(profile);
        QCOMPARE(config.m_dictionaries, QStringList{"English (USA)"});
        const QStringList critical = recorder.texts(QtCriticalMsg);
        QCOMPARE(critical.size(), 1);
        QVERIFY(critical.first().contains(
            "ConfigSection not found by "
            "configSectionClassName=spell_checker_impl::SpellCheckerConfig"));
    }

    void dictionaryLineLoads_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("dictionaries");
        // Only this exact spelling means "no language"; the lower case row below is read as a
        // language of that name.
        QTest::newRow("NOTSELECTED") << "NOTSELECTED" << QStringList();
        QTest::newRow("notselected is a name") << "notselected" << QStringList{"notselected"};
        QTest::newRow("two names") << "French,Russian" << QStringList{"French", "Russian"};
        QTest::newRow("a name with a comma")
            << "\"English, old\",French" << QStringList{"English, old", "French"};
        // One bad entry discards the whole line: the result is the default, not the part that
        // could be read, French.
        QTest::newRow("an unbalanced quote") << "French,Rus\"sian" << QStringList{"English (USA)"};
        QTest::newRow("text after a closing quote")
            << "\"French\"x,Russian" << QStringList{"English (USA)"};
        // The shared CSV reader takes the line's end as the closing quote.
        QTest::newRow("a quote left open") << "\"French" << QStringList{"French"};
        QTest::newRow("empty") << "" << QStringList{"English (USA)"};
        // Blanks count as nothing stored and bring the default back, unlike NOTSELECTED, which
        // gives an empty list.
        QTest::newRow("blank") << "   " << QStringList{"English (USA)"};
    }

    void dictionaryLineLoads()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, dictionaries);
        QCOMPARE(configLoadedFromLine(line).m_dictionaries, dictionaries);
    }

    void dictionariesRoundTripThroughTheStore_data()
    {
        QTest::addColumn<QStringList>("dictionaries");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << QStringList() << "NOTSELECTED";
        QTest::newRow("one") << QStringList{"French"} << "French";
        // The first name holds a comma and quotes, so it is put in quotes and each inner quote is
        // doubled; C needs none of this and stays bare.
        QTest::newRow("a comma and a quote")
            << QStringList{"A, \"B\"", "C"} << "\"A, \"\"B\"\"\",C";
    }

    void dictionariesRoundTripThroughTheStore()
    {
        QFETCH(QStringList, dictionaries);
        QFETCH(QString, stored);
        {
            // The inner scope destroys the first ApplicationConfig and its profile, so the values
            // compared at the end must have come from the store and not from memory.
            ApplicationConfig applicationConfig;
            spell_checker_impl::registerSpellCheckerConfig();
            Profile* profile = applicationConfig.getOrCreateProfile(QStringLiteral("p"));
            SpellCheckerConfig changed = SpellCheckerConfig::getFrom(profile);
            changed.m_dictionaries = dictionaries;
            // Differs from the default of 6, so a value that was not stored would be noticed.
            changed.m_maxSuggestCount = 3;
            changed.saveTo(profile);
            QCOMPARE(QSettings().value("profile/p/spellchecker/m_dictionaries").toString(), stored);
        }
        ApplicationConfig applicationConfig;
        spell_checker_impl::registerSpellCheckerConfig();
        Profile* profile = applicationConfig.getOrCreateProfile(QStringLiteral("p"));
        QCOMPARE(SpellCheckerConfig::getFrom(profile).m_dictionaries, dictionaries);
        QCOMPARE(SpellCheckerConfig::getFrom(profile).m_maxSuggestCount, 3);
    }

    void equality_data()
    {
        QTest::addColumn<QStringList>("otherDictionaries");
        QTest::addColumn<bool>("otherCheckRepeatedWords");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QStringList{"French", "Russian"} << true << true;
        // The lists are compared in order, so the same two languages swapped make another
        // configuration.
        QTest::newRow("another order") << QStringList{"Russian", "French"} << true << false;
        QTest::newRow("only repeated words") << QStringList{"French", "Russian"} << false << false;
        // One text when joined with commas, yet two other languages.
        QTest::newRow("a name holding the comma") << QStringList{"French,Russian"} << true << false;
    }

    void equality()
    {
        QFETCH(QStringList, otherDictionaries);
        QFETCH(bool, otherCheckRepeatedWords);
        QFETCH(bool, equal);
        SpellCheckerConfig first;
        // The repeated words switch keeps its default here. The row "same" passes true for the
        // other side and is equal, so that default has to stay true.
        first.m_dictionaries = QStringList{"French", "Russian"};
        SpellCheckerConfig second;
        second.m_dictionaries = otherDictionaries;
        second.m_bCheckRepeatedWords = otherCheckRepeatedWords;
        QCOMPARE(first.equals(second), equal);
        // clone() hands over a new object through the base class, and equals() must still see the
        // fields of the derived one.
        std::unique_ptr<ConfigSection> copy(second.clone());
        QVERIFY(copy->equals(second));
    }
};

QTEST_GUILESS_MAIN(TestSpellCheckerConfig)
#include "tst_spell_checker_config.moc"
