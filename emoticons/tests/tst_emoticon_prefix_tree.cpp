// Finding emoji characters in text with the prefix tree.

#include "emoticon.h"
#include "emoticon_list.h"
#include "emoticon_prefix_tree.h"
#include "emoticon_test_util.h"

#include <QTest>

using emoticon_test::nameOf;
using emoticon_test::ucs4;

class EmoticonPrefixTreeTest : public QObject
{
    Q_OBJECT

private slots:
    // Starts and lengths count UTF-16 units: U+1F600 is a surrogate pair and has length 2, U+2764
    // is a single unit and has length 1. A row without a match expects the name "(null)" and
    // length 0.
    void catalogueMatches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("length");
        const QString grinning = ucs4(0x1F600);
        QTest::newRow("letter before the emoji") << ("a" + grinning) << 0 << "(null)" << 0;
        // The same text is tried at each of its three units: the match exists only at 1, where the
        // pair begins, not at 0 or in the middle of the pair at 2.
        QTest::newRow("emoji after a letter") << ("a" + grinning) << 1 << "grinning-face" << 2;
        QTest::newRow("low surrogate alone") << ("a" + grinning) << 2 << "(null)" << 0;
        QTest::newRow("lone high surrogate at the end")
            << ("a" + QString(grinning.at(0))) << 1 << "(null)" << 0;
        QTest::newRow("pair not in the table") << ucs4(0x1F7FF) << 0 << "(null)" << 0;
        QTest::newRow("one unit emoji") << ucs4(0x2764) << 0 << "red-heart" << 1;
        QTest::newRow("variation selector stays outside")
            << (ucs4(0x2764) + QChar(0xFE0F)) << 0 << "red-heart" << 1;
        // Two catalogue emoticons, direct-hit and bullseye, have this code point, and the tree can
        // return just one of them.
        QTest::newRow("shared code point: the later row") << ucs4(0x1F3AF) << 0 << "bullseye" << 2;
        QTest::newRow("start at the end") << grinning << 2 << "(null)" << 0;
        // Starts outside the text, on either side, must give an empty match instead of a read out
        // of range.
        QTest::newRow("start past the end") << grinning << 7 << "(null)" << 0;
        QTest::newRow("negative start") << grinning << -1 << "(null)" << 0;
        QTest::newRow("empty text") << QString() << 0 << "(null)" << 0;
        QTest::newRow("ascii") << "hello :)" << 6 << "(null)" << 0;
    }

    void catalogueMatches()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, name);
        QFETCH(int, length);
        const EmoticonPrefixTree::Match match = EmoticonPrefixTree::instance().match(text, start);
        QCOMPARE(nameOf(match.emoticon), name);
        QCOMPARE(match.length, length);
    }

    void everyEmoticonIsFoundByItsText()
    {
        const EmoticonPrefixTree& tree = EmoticonPrefixTree::instance();
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
            const EmoticonPrefixTree::Match match = tree.match(emoticon->unicode, 0);
            // Checked before the emoticon is used: a failed match has length 0 and stops the test
            // here, so the next line doesn't follow a null pointer.
            QCOMPARE(match.length, emoticon->unicode.size());
            // Compares the text and not the pointer, because emoticons may share a code point:
            // looking up direct-hit's text returns bullseye.
            QCOMPARE(match.emoticon->unicode, emoticon->unicode);
        }
    }

    void emptyTreeMatchesNothing()
    {
        const EmoticonPrefixTree tree;
        QCOMPARE(tree.match(u"abc", 0).emoticon, nullptr);
        QCOMPARE(tree.match(u"abc", 0).length, 0);
    }

    void shortestKeyWinsAndLaterInsertReplaces()
    {
        Emoticon a, b, c;
        EmoticonPrefixTree tree;
        tree.insert(u"xyz", &a);
        // The shorter key goes in after the longer one that it begins, and still wins: "xyz!"
        // matches with length 2, so "xyz" can no longer be reached.
        tree.insert(u"xy", &b);
        QCOMPARE(tree.match(u"xyz!", 0).emoticon, &b);
        QCOMPARE(tree.match(u"xyz!", 0).length, 2);
        QCOMPARE(tree.match(u"xz", 0).emoticon, nullptr);
        tree.insert(u"xy", &c);
        QCOMPARE(tree.match(u"xyz", 0).emoticon, &c);
        // Children inserted out of order are still found by the binary search.
        for (char16_t unit : {u'm', u'a', u'q', u'b', u'z'}) {
            // The array has no terminating zero, so the view must be given its length of 2.
            const char16_t key[] = {u'p', unit};
            tree.insert(QStringView(key, 2), &a);
        }
        for (char16_t unit : {u'a', u'b', u'm', u'q', u'z'}) {
            const char16_t key[] = {u'p', unit};
            QCOMPARE(tree.match(QStringView(key, 2), 0).emoticon, &a);
        }
        // 'c' would sort between the existing children 'b' and 'm', so the search has to end on an
        // exact comparison and not on the nearest child.
        const char16_t missing[] = {u'p', u'c'};
        QCOMPARE(tree.match(QStringView(missing, 2), 0).emoticon, nullptr);
    }
};

QTEST_GUILESS_MAIN(EmoticonPrefixTreeTest)
#include "tst_emoticon_prefix_tree.moc"
