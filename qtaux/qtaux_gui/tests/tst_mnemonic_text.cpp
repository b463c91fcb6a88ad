/*
 * Checks the two directions of handling "&" in labels: mnemonicEscaped protects outside text, and
 * mnemonicShown gives what the user sees. The first test runs a name through both and expects it
 * back unchanged.
 */
#include "text/mnemonic_text.h"

#include <QKeySequence>
#include <QTest>

class MnemonicTextTest : public QObject
{
    Q_OBJECT

private slots:
    void outsideTextShowsAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no ampersand") << "Anna";
        QTest::newRow("one") << "Sales & Support";
        QTest::newRow("before a letter") << "R&D";
        QTest::newRow("two in a row") << "A&&B";
        QTest::newRow("at the end") << "Anna&";
        QTest::newRow("empty") << "";
    }
    void outsideTextShowsAsItIs()
    {
        QFETCH(QString, name);
        // Only the inserted name is escaped, not the whole label. Unescaped, "R&D" would lose its
        // ampersand on screen and make D a shortcut.
        const QString text = QStringLiteral("Create new in %1").arg(mnemonicEscaped(name));
        QCOMPARE(mnemonicShown(text), QStringLiteral("Create new in ") + name);
        // The round trip alone would not prove that Qt finds no shortcut in the label.
        QVERIFY(QKeySequence::mnemonic(text).isEmpty());
    }

    void shownTextDropsTheMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mark") << "&Open"
                              << "Open";
        QTest::newRow("mark inside") << "Save &As"
                                     << "Save As";
        QTest::newRow("literal") << "Q&&A"
                                 << "Q&A";
        QTest::newRow("lone mark at the end") << "Open&"
                                              << "Open";
        // Pairs are read from the left: the first two ampersands give a literal one, the third
        // marks G.
        QTest::newRow("literal, then a mark") << "&&&Go"
                                              << "&Go";
    }
    void shownTextDropsTheMarks()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(mnemonicShown(text), shown);
    }
};

QTEST_MAIN(MnemonicTextTest)
#include "tst_mnemonic_text.moc"
