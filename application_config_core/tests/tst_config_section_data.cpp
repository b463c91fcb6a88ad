/*
 * Exercises ConfigSectionData, a tree node that keeps ordered key/text pairs and named child
 * nodes. The tests build such trees in memory, read them back through the typed getters, then pass
 * whole trees through QSettings and XML output. A slot ending in _data fills the table for the
 * slot of the same name, which Qt Test runs once per row. Where a critical message is expected,
 * QTest::ignoreMessage announces it before the call that logs, and the test fails if it does not
 * come.
 */
#include "config_section_data.h"
#include "message_recorder.h"
#include "xml_util/xml_content.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;

class TestConfigSectionData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others. The default-constructed QSettings in the round
    // trip test derives its location from these two names, so they must be set by then.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("config_section_data"));
    }

    void readsBooleans_data()
    {
        QTest::addColumn<QString>("stored"); // a null text: the key is absent
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("logged");

        QTest::newRow("TRUE") << "TRUE" << true << QString();
        QTest::newRow("lower case") << "true" << true << QString();
        // Surrounding white space and letter case do not matter, so this text is accepted without
        // a message.
        QTest::newRow("mixed case with spaces") << "  True \t" << true << QString();
        QTest::newRow("FALSE") << "false" << false << QString();
        // The message quotes the text in upper case, so "yes" appears as YES. The expected true is
        // the default that readsBooleans passes, not a reading of "yes".
        QTest::newRow("yes") << "yes" << true
                             << "Invalid strValue: \"YES\" ; TRUE or FALSE expected.";
        QTest::newRow("1") << "1" << true << "Invalid strValue: \"1\" ; TRUE or FALSE expected.";
        // An empty text that was stored is a bad value and logs, whereas the absent key of the
        // next row gives the default silently.
        QTest::newRow("empty") << "" << true << "Invalid strValue: \"\" ; TRUE or FALSE expected.";
        QTest::newRow("absent") << QString() << true << QString();
    }

    void readsBooleans()
    {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        QFETCH(QString, logged);
        ConfigSectionData data;
        // The test is for null, not for empty: the "empty" row must really store its text, and the
        // "absent" row must leave the key out.
        if (!stored.isNull())
            data.setString(QStringLiteral("key"), stored);
        MessageRecorder counter;
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(logged));
        // With true as the default, the "FALSE" row is the one whose result must differ from the
        // fallback.
        QCOMPARE(data.getBool(QStringLiteral("key"), true), expected);
        QCOMPARE(counter.criticals(), logged.isEmpty() ? 0 : 1);
    }

    void readsIntegers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("logs");

        QTest::newRow("spaces around") << " 42 " << 42 << false;
        QTest::newRow("negative") << "-7" << -7 << false;
        // The largest qint32, 2^31 - 1, must still be read as a number.
        QTest::newRow("largest") << "2147483647" << 2147483647 << false;
        // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits. The range check has
        // to reject it, so the default 5 comes back and a message is logged.
        QTest::newRow("past 32 bits") << "4294967296" << 5 << true;
        QTest::newRow("trailing letters") << "12abc" << 5 << true;
        QTest::newRow("empty") << "" << 5 << true;
    }

    void readsIntegers()
    {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QFETCH(bool, logs);
        ConfigSectionData data;
        data.setString(QStringLiteral("key"), stored);
        MessageRecorder counter;
        if (logs) {
            // The text must match to the letter, including the double spaces around qint32,
            // because ignoreMessage compares the whole message. The value is quoted after
            // trimming.
            const QString line =
                QStringLiteral("Cannot parse string \"%1\" as  qint32  (found by "
                               "name \"key\" ); Default value will be returned: 5 .")
                    .arg(stored.trimmed());
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(line));
        }
        QCOMPARE(data.getInt(QStringLiteral("key"), 5), expected);
        QCOMPARE(counter.criticals(), logs ? 1 : 0);
    }

    void writesIntegersAsDecimalText()
    {
        ConfigSectionData data;
        data.setInt(QStringLiteral("int"), -12);
        // This value lies below the 32-bit minimum of -2147483648, so a detour through int would
        // change the digits.
        data.setInt64(QStringLiteral("int64"), Q_INT64_C(-9000000000));
        // The extra parentheses keep the commas inside the braces from splitting the QCOMPARE
        // macro's arguments.
        QCOMPARE(data.pairs(), (Pairs{{"int", "-12"}, {"int64", "-9000000000"}}));
    }

    void keepsThePlaceOfAKeySetAgain()
    {
        ConfigSectionData data;
        data.setString(QStringLiteral("a"), QStringLiteral("1"));
        data.setString(QStringLiteral("b"), QStringLiteral("2"));
        // Setting "a" again replaces its value where it stands. Removing and appending it would
        // give b, a instead.
        data.setString(QStringLiteral("a"), QStringLiteral("3"));
        QCOMPARE(data.pairs(), (Pairs{{"a", "3"}, {"b", "2"}}));
    }

    void slashInAKeyAddressesAChild()
    {
        ConfigSectionData data;
        // In a key given to the typed setters and getters, the part before the slash names a
        // child, which is created on the first write. The parent gets no pair of its own, hence
        // the empty list below.
        data.setBool(QStringLiteral("newVisitor/playSound"), true);
        QCOMPARE(data.pairs(), Pairs());
        QCOMPARE(data.childNames(), QStringList{"newVisitor"});
        QCOMPARE(data.getBool(QStringLiteral("newVisitor/playSound"), false), true);

        // getChild hands out a copy. The write of false to data further down must therefore leave
        // this child at TRUE.
        const ConfigSectionData child = data.getChild(QStringLiteral("newVisitor"), {});
        QCOMPARE(child.pairs(), (Pairs{{"playSound", "TRUE"}}));
        data.setBool(QStringLiteral("newVisitor/playSound"), false);
        QCOMPARE(child.getString(QStringLiteral("playSound"), {}), QStringLiteral("TRUE"));

        // Several slashes nest: "a/b/c" becomes the pair c in child b of child a.
        data.setString(QStringLiteral("a/b/c"), QStringLiteral("deep"));
        QCOMPARE(data.getChild(QStringLiteral("a"), {}).getChild(QStringLiteral("b"), {}).pairs(),
                 (Pairs{{"c", "deep"}}));
    }

    void childAndListNamesAreTakenWhole()
    {
        ConfigSectionData data;
        // Unlike a key, the name given to child() is not split at the slash, so one child called
        // "x/y" arises and looking up "x" finds nothing. Writing through the result changes data
        // itself.
        data.child(QStringLiteral("x/y")).setString(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(data.childNames(), QStringList{"x/y"});
        QCOMPARE(data.getChild(QStringLiteral("x/y"), {}).pairs(), (Pairs{{"k", "v"}}));
        QVERIFY(data.getChild(QStringLiteral("x"), {}).isEmpty());

        data.setStringList(QStringLiteral("p/q"), {QStringLiteral("item")});
        QCOMPARE(data.childNames(), (QStringList{"x/y", "p/q"}));
        QCOMPARE(data.getStringList(QStringLiteral("p/q"), {}), QStringList{"item"});

        ConfigSectionData fallback;
        fallback.setString(QStringLiteral("default"), QStringLiteral("yes"));
        QCOMPARE(data.getChild(QStringLiteral("missing"), fallback).pairs(), fallback.pairs());
    }

    // A list is kept as a child node that has the number of items under Size and the items under
    // their indexes, counted from 0.
    void writesAListAsSizeAndIndexedItems()
    {
        ConfigSectionData data;
        data.setStringList(QStringLiteral("list"), {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(data.getChild(QStringLiteral("list"), {}).pairs(),
                 (Pairs{{"Size", "2"}, {"0", "a"}, {"1", "b"}}));

        // Puts a child into the list node and then stores a shorter list. Setting a list must
        // replace the whole node: a leftover pair "1" or the child "stale" would show up in the
        // comparisons below.
        data.child(QStringLiteral("list")).child(QStringLiteral("stale"));
        data.setStringList(QStringLiteral("list"), {QStringLiteral("c")});
        const ConfigSectionData list = data.getChild(QStringLiteral("list"), {});
        QCOMPARE(list.pairs(), (Pairs{{"Size", "1"}, {"0", "c"}}));
        QCOMPARE(list.childNames(), QStringList());

        // A stored empty list counts as present, so reading it gives no items rather than the
        // default.
        data.setStringList(QStringLiteral("empty"), {});
        QCOMPARE(data.getStringList(QStringLiteral("empty"), {QStringLiteral("default")}),
                 QStringList());
    }

    void readsAList_data()
    {
        QTest::addColumn<Pairs>("node"); // pairs of the child "list"; none: no child
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("expected");

        // Items are fetched by index name, so the order of the pairs in the node has no effect on
        // the order of the result.
        QTest::newRow("whole") << Pairs{{"Size", "2"}, {"1", "b"}, {"0", "a"}} << true
                               << QStringList{"a", "b"};
        // Size 3 asks for items 0, 1 and 2. Since 2 is absent the whole read fails, and the
        // caller's list stays untouched instead of receiving a and b.
        QTest::newRow("item missing")
            << Pairs{{"Size", "3"}, {"0", "a"}, {"1", "b"}} << false << QStringList{"unchanged"};
        QTest::newRow("size missing") << Pairs{{"0", "a"}} << false << QStringList{"unchanged"};
        // -1 is also the default used when Size is read, so a stored -1 cannot be told from a
        // missing size and counts as not found. By contrast, -2 passes as a size and yields an
        // empty list.
        QTest::newRow("size -1") << Pairs{{"Size", "-1"}} << false << QStringList{"unchanged"};
        QTest::newRow("size -2") << Pairs{{"Size", "-2"}} << true << QStringList();
        QTest::newRow("no child") << Pairs() << false << QStringList{"unchanged"};
    }

    void readsAList()
    {
        QFETCH(Pairs, node);
        QFETCH(bool, found);
        QFETCH(QStringList, expected);
        ConfigSectionData data;
        // child() runs inside the loop, so a row without pairs leaves data without the child
        // "list".
        for (const auto& pair : node)
            data.child(QStringLiteral("list")).setString(pair.first, pair.second);
        // The preset item reveals whether a failed read writes to the output argument.
        QStringList list{QStringLiteral("unchanged")};
        QCOMPARE(data.findStringList(QStringLiteral("list"), list), found);
        QCOMPARE(list, expected);
        QCOMPARE(data.getStringList(QStringLiteral("list"), {QStringLiteral("default")}),
                 found ? expected : QStringList{"default"});
    }

    // A size that is no number logs once through the integer reader, falls back to -1 and so ends
    // as not found.
    void unreadableListSizeLogs()
    {
        ConfigSectionData data;
        data.child(QStringLiteral("list")).setString(QStringLiteral("Size"), QStringLiteral("x"));
        QTest::ignoreMessage(QtCriticalMsg,
                             "Cannot parse string \"x\" as  qint32  (found by name \"Size\" ); "
                             "Default value will be returned: -1 .");
        QStringList list;
        QVERIFY(!data.findStringList(QStringLiteral("list"), list));
    }

    void copiesAreDeep()
    {
        ConfigSectionData data;
        // The slash places the value in a child. A copy that shared its children with the source
        // would see the later change to 2.
        data.setString(QStringLiteral("a/b"), QStringLiteral("1"));
        ConfigSectionData copy(data);
        ConfigSectionData assigned;
        assigned = data;
        data.setString(QStringLiteral("a/b"), QStringLiteral("2"));
        QCOMPARE(copy.getString(QStringLiteral("a/b"), {}), QStringLiteral("1"));
        QCOMPARE(assigned.getString(QStringLiteral("a/b"), {}), QStringLiteral("1"));
        // Self-assignment must keep the tree, so the old children may not be lost before they have
        // been copied.
        assigned = *&assigned;
        QCOMPARE(assigned.getString(QStringLiteral("a/b"), {}), QStringLiteral("1"));
    }

    void roundTripsThroughTheStoreAndDropsStaleKeys()
    {
        ConfigSectionData data;
        // Quotes, an equals sign and a slash inside a value must survive the store; the slash
        // separates groups in keys, not in values.
        data.setString(QStringLiteral("text"), QStringLiteral("a b/c = \"d\""));
        data.setBool(QStringLiteral("newVisitor/playSound"), true);
        // The null item comes back as an empty text and still counts as an item.
        data.setStringList(QStringLiteral("list"), {QStringLiteral("x"), QString()});
        {
            // Plants old keys at both levels of the section and one in a neighbouring group.
            // Writing must clear the section with its subgroups but leave "holder/other" alone.
            // The inner scope ends this QSettings, whose destructor writes out pending changes.
            QSettings settings;
            settings.setValue(QStringLiteral("holder/section/stale"), QStringLiteral("old"));
            settings.setValue(QStringLiteral("holder/section/newVisitor/stale"),
                              QStringLiteral("old"));
            settings.setValue(QStringLiteral("holder/other/kept"), QStringLiteral("yes"));
            data.writeToSettings(QStringLiteral("holder/section"), settings);
        }
        QSettings settings;
        // Child names become nested QSettings groups, and booleans are stored as the text TRUE or
        // FALSE.
        QCOMPARE(settings.value(QStringLiteral("holder/section/newVisitor/playSound")).toString(),
                 QStringLiteral("TRUE"));
        QVERIFY(!settings.contains(QStringLiteral("holder/section/stale")));
        QVERIFY(!settings.contains(QStringLiteral("holder/section/newVisitor/stale")));
        QVERIFY(settings.contains(QStringLiteral("holder/other/kept")));

        const ConfigSectionData read =
            ConfigSectionData::readFromSettings(QStringLiteral("holder/section"), settings);
        QCOMPARE(read.getString(QStringLiteral("text"), {}), QStringLiteral("a b/c = \"d\""));
        QCOMPARE(read.getBool(QStringLiteral("newVisitor/playSound"), false), true);
        QCOMPARE(read.getStringList(QStringLiteral("list"), {}), (QStringList{"x", ""}));
        QVERIFY(ConfigSectionData::readFromSettings(QStringLiteral("missing"), settings).isEmpty());
    }

    // Pairs come before children, with one tab per level and CRLF line ends. The two passwords
    // have 6 and 7 characters, yet both give six stars, so the mask does not follow the length.
    // Other values are escaped, as "a<b" shows.
    void writesXmlWithPasswordsMasked()
    {
        ConfigSectionData data;
        data.setString(QStringLiteral("m_szOperatorLogin"), QStringLiteral("a<b"));
        data.setString(QStringLiteral("m_szOperatorPassword"), QStringLiteral("secret"));
        data.setString(QStringLiteral("m_proxyUserPasswd"), QStringLiteral("secret2"));
        data.setStringList(QStringLiteral("list"), {QStringLiteral("x")});
        XmlContent xml;
        data.writeXml(xml);
        QCOMPARE(xml.text(),
                 QStringLiteral("<m_szOperatorLogin>a&lt;b</m_szOperatorLogin>\r\n"
                                "<m_szOperatorPassword>******</m_szOperatorPassword>\r\n"
                                "<m_proxyUserPasswd>******</m_proxyUserPasswd>\r\n"
                                "<list>\r\n"
                                "\t<Size>1</Size>\r\n"
                                "\t<0>x</0>\r\n"
                                "</list>\r\n"));
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestConfigSectionData)
#include "tst_config_section_data.moc"
