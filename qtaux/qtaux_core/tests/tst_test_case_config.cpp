/*
 * Checks how INI-like text becomes named sections of keys and values, and how a path such as s/k
 * finds a value in them. Text goes in through setData(), or through the static parse() in one
 * test, and is read back with value(), intValue(), section() or data(). A slot ending in _data()
 * fills the table for the slot of the same name, which Qt Test then runs once per row. The tests
 * build their own TestCaseConfig, except the last one, which uses the shared instance().
 */
#include "test_case/test_case_config.h"

#include <QSignalSpy>
#include <QTest>

class TestCaseConfigTest : public QObject
{
    Q_OBJECT

private slots:
    // Rows hold a text, the path looked up in it and the value expected. The part of the path
    // after the last slash is the key and what precedes it names the section, so a path without a
    // slash looks in the unnamed section.
    void value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Expected where nothing may be found. It equals the literal that value() below passes as
        // its default, and the two must stay the same.
        const QString byDefault = QStringLiteral("<default>");
        QTest::newRow("entry before any section") << "x=1\n[s]\ny : 2"
                                                  << "x"
                                                  << "1";
        QTest::newRow("colon separator, spaces trimmed") << "x=1\n[s]\ny : 2"
                                                         << "s/y"
                                                         << "2";
        // x exists only in the unnamed section, and a lookup in s does not fall back to it.
        QTest::newRow("key of another section") << "x=1\n[s]\ny : 2"
                                                << "s/x" << byDefault;
        QTest::newRow("last value wins") << "[s]\nk=1\nk=2"
                                         << "s/k"
                                         << "2";
        // A second [s] adds to the existing section instead of starting a new one, so k=3 replaces
        // k=1.
        QTest::newRow("section reopened") << "[s]\nk=1\n[t]\n[s]\nk=3"
                                          << "s/k"
                                          << "3";
        QTest::newRow("comments skipped, section name trimmed") << "  # note\n;note\n[ s ]\nk=v"
                                                                << "s/k"
                                                                << "v";
        QTest::newRow("commented entry is no key") << "# k=v"
                                                   << "#" << byDefault;
        QTest::newRow("first = of two") << "k = a=b"
                                        << "k"
                                        << "a=b";
        // Whichever of = and : comes first separates key from value, and later ones belong to the
        // value. Here the colon wins, so the key is k and not "k: a".
        QTest::newRow("colon before =") << "k: a=b"
                                        << "k"
                                        << "a=b";
        QTest::newRow("= before colon") << "k=a:b"
                                        << "k"
                                        << "a:b";
        QTest::newRow("colon splits key") << "a:b=c"
                                          << "a"
                                          << "b=c";
        QTest::newRow("host with port") << "host:8080"
                                        << "host"
                                        << "8080";
        // A line without a separator is still a key. It gives an empty string instead of the
        // default, which lets a section serve as a plain list of names.
        QTest::newRow("key without separator is empty") << "[d]\nhostA"
                                                        << "d/hostA"
                                                        << "";
        QTest::newRow("empty value is not the default") << "k="
                                                        << "k"
                                                        << "";
        // The brackets lead back to the unnamed section, so k is found without a section name.
        QTest::newRow("empty brackets name the unnamed section") << "[s]\n[]\nk=v"
                                                                 << "k"
                                                                 << "v";
        // Without a closing bracket the line opens no section. It is read as a key without
        // separator, bracket included.
        QTest::newRow("half bracket is an entry") << "[a"
                                                  << "[a"
                                                  << "";
        QTest::newRow("keys are case-sensitive") << "Key=v"
                                                 << "key" << byDefault;
        // The path splits into s and k once its empty parts are gone.
        QTest::newRow("empty parts dropped") << "[s]\nk=v"
                                             << "/s//k/"
                                             << "v";
        // Only the last part, c, is the key. The parts before it are joined again into the section
        // name a/b.
        QTest::newRow("section name with slash") << "[a/b]\nc=v"
                                                 << "a/b/c"
                                                 << "v";
        // The path has no parts left to name a key, so the default is returned although the text
        // has a value with nothing before its separator.
        QTest::newRow("empty path") << "=v"
                                    << "" << byDefault;
        QTest::newRow("slashes only") << "k=v"
                                      << "///" << byDefault;
    }
    void value()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        TestCaseConfig config;
        config.setData(text);
        QCOMPARE(config.value(path, "<default>"), expected);
    }

    void lineEndsParseAlike_data()
    {
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("CR") << "\r";
        QTest::newRow("LF") << "\n";
        QTest::newRow("CR LF") << "\r\n";
    }
    // Compares each line end with the LF result. A lone CR has to end a line too, or the whole
    // text would be read as a single line.
    void lineEndsParseAlike()
    {
        QFETCH(QString, lineEnd);
        const QStringList lines{"x=1", "", "[s]", "  y : 2  ", "# c", "[t]", "z"};
        const TestCaseConfigData data = TestCaseConfig::parse(lines.join(lineEnd));
        // The count is checked first because a failed QCOMPARE leaves the test, so at() below is
        // not reached with an index out of range.
        QCOMPARE(data.sections.size(), 3);
        QCOMPARE(data.sections.at(0).values, (QMap<QString, QString>{{"x", "1"}}));
        QCOMPARE(data.sections.at(1).values, (QMap<QString, QString>{{"y", "2"}}));
        QCOMPARE(data.sections.at(2).values, (QMap<QString, QString>{{"z", ""}}));
        QCOMPARE(data, TestCaseConfig::parse(lines.join("\n")));
    }

    // Sections come back sorted by name, not in text order. The comparison is case-sensitive,
    // which puts Zeta before alpha, and the unnamed section is first. Sections without entries,
    // such as Zeta, are listed as well.
    void sectionsAreOrderedByName()
    {
        TestCaseConfig config;
        config.setData("[dispatchers]\nhostB\nhostA\n[Zeta]\n[alpha]\nk=v\n[]");
        QStringList names;
        for (const TestCaseConfigSection& section : config.data().sections)
            names.append(section.name);
        QCOMPARE(names, (QStringList{"", "Zeta", "alpha", "dispatchers"}));

        const TestCaseConfigSection& dispatchers = config.section("dispatchers");
        QVERIFY(!dispatchers.isNull);
        QCOMPARE(dispatchers.values.keys(), (QStringList{"hostA", "hostB"}));
        // The fallback "absent" would show up if hostA were missing, so an empty result proves
        // that the key is stored with an empty value.
        QCOMPARE(dispatchers.values.value("hostA", "absent"), QString());
        // Names must match in case. A section that is not found comes back with isNull set and no
        // values, so callers can read it without a check.
        QVERIFY(config.section("Dispatchers").isNull);
        QVERIFY(config.section("Dispatchers").values.isEmpty());
    }

    void intValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("trailing letters") << "12x" << 7;
        // The value does not fit in an int, and the default is used instead of a truncated number.
        QTest::newRow("beyond 32 bits") << "99999999999" << 7;
        // The key is present here, yet an empty value is no number. Unlike value(), intValue()
        // then gives the default.
        QTest::newRow("empty") << "" << 7;
    }
    void intValue()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        TestCaseConfig config;
        config.setData("[live_update]\ncheckUpdateIntervalInSeconds=" + value);
        QCOMPARE(config.intValue("live_update/checkUpdateIntervalInSeconds", 7), expected);
        QCOMPARE(config.intValue("live_update/missing", 7), 7);
    }

    // Counts the changed() signals over a series of setData() calls. Each step builds on the data
    // left by the one before, so the order of the calls matters.
    void changedOnlyOnARealDifference()
    {
        TestCaseConfig config;
        QSignalSpy spy(&config, &TestCaseConfig::changed);
        QVERIFY(config.data().isNull);

        // Even an empty text ends the null state, and that alone counts as a change.
        config.setData(QString());
        QCOMPARE(spy.count(), 1);
        QVERIFY(!config.data().isNull);
        // White space and comments parse to the same data as the empty text, so no signal follows.
        config.setData("  \n# only a comment");
        QCOMPARE(spy.count(), 1);

        config.setData("[s]\na=1\nb=2\n[t]\nc=3");
        QCOMPARE(spy.count(), 2);
        // Same entries in another order. Sections are sorted and values sit in a map, so the data
        // compares equal.
        config.setData("[t]\nc=3\n[s]\nb=2\na=1");
        QCOMPARE(spy.count(), 2);
        // A section without entries is a difference too.
        config.setData("[t]\nc=3\n[s]\nb=2\na=1\n[u]");
        QCOMPARE(spy.count(), 3);
        config.setData("[t]\nc=3\n[s]\nb=2\na=one\n[u]");
        QCOMPARE(spy.count(), 4);
        QCOMPARE(config.value("s/a", QString()), QStringLiteral("one"));
    }

    void instanceIsOneObject()
    {
        TestCaseConfig* config = TestCaseConfig::instance();
        QCOMPARE(TestCaseConfig::instance(), config);
        // Holds only while nothing else in this process has set data on the shared object, so
        // other tests here must keep to their own.
        QVERIFY(config->data().isNull);
        QSignalSpy spy(config, &TestCaseConfig::changed);
        config->setData(QString());
        config->setData(QString());
        QCOMPARE(spy.count(), 1);
    }
};

// No application object is created. The signals are counted without an event loop, as the spy
// receives them directly.
QTEST_APPLESS_MAIN(TestCaseConfigTest)
#include "tst_test_case_config.moc"
