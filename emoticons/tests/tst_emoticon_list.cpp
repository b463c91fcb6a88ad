// The catalogue: its rows, categories and legacy order, and the lookups over it.

#include "emoticon.h"
#include "emoticon_category.h"
#include "emoticon_list.h"
#include "emoticon_test_util.h"
#include "impl/emoticon_list_impl.h"
#include "internationalization/tr.h"

#include <QSet>
#include <QTest>

using emoticon_test::nameOf;
using emoticon_test::ucs4;

// The tests read the shared EmoticonList instance, apart from titlesFallBackToEnglish, which
// builds its own lists to try other languages. Qt Test runs initTestCase first, so the shared
// instance is built under German while English is the current language when the tests start.
class EmoticonListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The titles are fixed in the language current when the catalogue is
        // first built.
        Tr::setCurrentLanguageId(Tr::German);
        // Called for its side effect of building the catalogue, which has to happen before the
        // language is switched on the next line.
        EmoticonList::instance();
        Tr::setCurrentLanguageId(Tr::English);
    }

    void titlesStayInTheLanguageOfTheFirstUse()
    {
        // English is current by now, so a German title shows that the catalogue kept its text.
        QCOMPARE(EmoticonList::instance()
                     ->categoryByName(QStringLiteral("02-animals-and-nature"))
                     ->title(),
                 QStringLiteral("Tiere und Natur"));
        QCOMPARE(EmoticonList::instance()->categoryByName(QStringLiteral("06-objects"))->title(),
                 QStringLiteral("Gegenstände"));
    }

    // Each row has a list built under its language. French and Chinese have no title texts and
    // must give the English one, while Russian must give its own.
    void titlesFallBackToEnglish_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("title");
        QTest::newRow("french has no text of its own")
            << int(Tr::French) << QStringLiteral("02-animals-and-nature")
            << QStringLiteral("Animals & Nature");
        QTest::newRow("russian") << int(Tr::Russian) << QStringLiteral("08-hand-signs")
                                 << QStringLiteral("Жесты руками");
        QTest::newRow("english") << int(Tr::English) << QStringLiteral("03-food-and-drink")
                                 << QStringLiteral("Food & Drink");
        QTest::newRow("chinese") << int(Tr::Chinese) << QStringLiteral("01-smiles")
                                 << QStringLiteral("Emoji");
    }

    void titlesFallBackToEnglish()
    {
        QFETCH(int, language);
        QFETCH(QString, folder);
        QFETCH(QString, title);
        Tr::setCurrentLanguageId(Tr::LanguageId(language));
        // Built directly, because the shared instance already has its titles; the constructor
        // reads the language, so it must be set before this line.
        const emoticons_impl::EmoticonListImpl list;
        // Reset before the comparison: a failing QCOMPARE returns at once and would leave the
        // language changed for later tests.
        Tr::setCurrentLanguageId(Tr::English);
        QCOMPARE(list.categoryByName(folder)->title(), title);
    }

    // Fixes the size of the table, its first and last rows, and two rules for each row: a unique
    // name and a single code point.
    void allEmoticonsInTableOrder()
    {
        const QList<const Emoticon*>& all = EmoticonList::instance()->emoticons();
        QCOMPARE(all.size(), 734);
        QCOMPARE(all.first()->name, QStringLiteral("grinning-face"));
        QCOMPARE(all.first()->unicode, ucs4(0x1F600));
        QCOMPARE(all.first()->categoryName, QStringLiteral("01-smiles"));
        QCOMPARE(all.first()->svgPath, QStringLiteral("01-smiles/grinning-face.svg"));
        QVERIFY(all.first()->legacy.isNull);
        QCOMPARE(all.last()->name, QStringLiteral("down-arrow"));
        QCOMPARE(all.last()->unicode, ucs4(0x2B07));

        QSet<QString> names;
        for (const Emoticon* emoticon : all) {
            // The renderer caches images under name and height, so a repeated name could bring up
            // another emoticon's picture.
            QVERIFY2(!names.contains(emoticon->name), qPrintable(emoticon->name));
            names.insert(emoticon->name);
            // One code point: one unit below U+10000, a surrogate pair above.
            const QList<uint> codePoints = emoticon->unicode.toUcs4();
            QCOMPARE(codePoints.size(), 1);
            // For example, U+2B07 takes one UTF-16 unit and U+1F600 takes two.
            QCOMPARE(emoticon->unicode.size(), codePoints.first() > 0xFFFF ? 2 : 1);
        }
    }

    // The renderer loads pictures by svgPath, so the paths are held to one rule: category, slash,
    // name and ".svg", with "-sign" before the ending for the three names in the set.
    void svgFilesAreNamedAfterTheEmoticons()
    {
        const QSet<QString> renamed = {QStringLiteral("thumbs-up"), QStringLiteral("thumbs-down"),
                                       QStringLiteral("middle-finger")};
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
            const QString file =
                emoticon->name + (renamed.contains(emoticon->name) ? "-sign.svg" : ".svg");
            QCOMPARE(emoticon->svgPath, emoticon->categoryName + '/' + file);
        }
        QCOMPARE(EmoticonList::instance()->emoticonByUnicode(ucs4(0x1F44D))->svgPath,
                 QStringLiteral("08-hand-signs/thumbs-up-sign.svg"));
    }

    // The order is that of the table rows, not of the numeric prefixes, which is why 08-hand-signs
    // stands second.
    void categoriesInTheOrderOfTheTable()
    {
        const QStringList expected = {QStringLiteral("01-smiles"),
                                      QStringLiteral("08-hand-signs"),
                                      QStringLiteral("02-animals-and-nature"),
                                      QStringLiteral("03-food-and-drink"),
                                      QStringLiteral("04-travel-and-places"),
                                      QStringLiteral("05-activities"),
                                      QStringLiteral("06-objects"),
                                      QStringLiteral("07-symbols")};
        const EmoticonList* list = EmoticonList::instance();
        QCOMPARE(list->categoryNames(), expected);

        // In the same order as the names above; 143 + 14 + 110 + 105 + 93 + 38 + 168 + 63 gives
        // the 734 rows.
        const QList<int> sizes = {143, 14, 110, 105, 93, 38, 168, 63};
        int total = 0;
        for (int i = 0; i < expected.size(); ++i) {
            const EmoticonCategory* category = list->categoryByName(expected.at(i));
            QVERIFY(category);
            QCOMPARE(category->name(), expected.at(i));
            QCOMPARE(category->emoticons().size(), sizes.at(i));
            // Compares addresses: both routes must return the same list, not a copy.
            QCOMPARE(&list->categoryEmoticons(expected.at(i)), &category->emoticons());
            for (const Emoticon* emoticon : category->emoticons()) {
                QCOMPARE(emoticon->categoryName, category->name());
                // total runs on across the categories, so laid end to end they must repeat the
                // full list; the first hand sign is expected at index 143.
                QCOMPARE(list->emoticons().at(total++), emoticon);
            }
        }
    }

    void categoryNamesCompareCaseSensitively()
    {
        const EmoticonList* list = EmoticonList::instance();
        QCOMPARE(list->categoryByName(QStringLiteral("01-Smiles")), nullptr);
        // A miss gives null from categoryByName but an empty list from categoryEmoticons, so its
        // result can be iterated without a check.
        QVERIFY(list->categoryEmoticons(QStringLiteral("09-nothing")).isEmpty());
        QVERIFY(list->categoryEmoticons(QString()).isEmpty());
    }

    void legacyEmoticonsInLegacyOrder()
    {
        const QList<const Emoticon*>& legacy = EmoticonList::instance()->legacyEmoticons();
        QCOMPARE(legacy.size(), 59);
        QCOMPARE(legacy.first()->name, QStringLiteral("slightly-smiling-face"));
        QCOMPARE(legacy.first()->legacy.index, 1);
        QCOMPARE(legacy.first()->legacy.codes, QStringList({":-)", ":)"}));
        QCOMPARE(legacy.first()->legacy.title, QStringLiteral("Smile"));
        QCOMPARE(legacy.first()->legacy.code, QStringLiteral("smile"));
        QCOMPARE(legacy.last()->name, QStringLiteral("girl"));
        QCOMPARE(legacy.last()->legacy.index, 60);

        // Starting at 0 requires the first index to be at least 1, and the strict comparison below
        // also rules out duplicates.
        int previous = 0;
        int codes = 0;
        for (const Emoticon* emoticon : legacy) {
            QVERIFY(!emoticon->legacy.isNull);
            QVERIFY(emoticon->legacy.index > previous);
            // The one gap: 59 strictly rising indexes from 1 to 60 leave out exactly one number.
            QVERIFY(emoticon->legacy.index != 43);
            QVERIFY(!emoticon->legacy.codes.isEmpty());
            QVERIFY(emoticon->legacy.codes.size() <= 3);
            QVERIFY(!emoticon->legacy.title.isEmpty());
            QVERIFY(!emoticon->legacy.code.isEmpty());
            previous = emoticon->legacy.index;
            codes += emoticon->legacy.codes.size();
        }
        QCOMPARE(codes, 91);

        int withoutLegacy = 0;
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
            if (emoticon->legacy.isNull) {
                ++withoutLegacy;
                QVERIFY(emoticon->legacy.codes.isEmpty());
                // Expects 0 and not the -1 of the table row, because makeEmoticon copies the index
                // just for rows with legacy data.
                QCOMPARE(emoticon->legacy.index, 0);
            }
        }
        QCOMPARE(withoutLegacy, 734 - 59);
    }

    void byUnicode()
    {
        const EmoticonList* list = EmoticonList::instance();
        // Two emoticons share U+1F3AF: the first in table order is found.
        const Emoticon* target = list->emoticonByUnicode(ucs4(0x1F3AF));
        QCOMPARE(nameOf(target), QStringLiteral("direct-hit"));
        QCOMPARE(target->categoryName, QStringLiteral("05-activities"));
        QCOMPARE(nameOf(list->emoticonByUnicode(ucs4(0x263A))), QStringLiteral("smiling-face"));
        // No near misses: the exact text only.
        QCOMPARE(list->emoticonByUnicode(ucs4(0x263A) + QChar(0xFE0F)), nullptr);
        // Passes the high surrogate of U+1F600 alone, which is half a character and must not
        // match.
        QCOMPARE(list->emoticonByUnicode(QString(ucs4(0x1F600).at(0))), nullptr);
        QCOMPARE(list->emoticonByUnicode(QString()), nullptr);
    }

    // Expected emoticons are given by name, with "(null)" for none, so that a failing comparison
    // prints something readable.
    void byCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow(":)") << ":)"
                            << "slightly-smiling-face";
        QTest::newRow(":-)") << ":-)"
                             << "slightly-smiling-face";
        QTest::newRow(":P") << ":P"
                            << "face-with-tongue";
        QTest::newRow(":p") << ":p"
                            << "face-with-tongue";
        QTest::newRow("(sn)") << "(sn)"
                              << "snail";
        QTest::newRow("(SN) differs in case") << "(SN)"
                                              << "(null)";
        QTest::newRow(":-p is not listed") << ":-p"
                                           << "(null)";
        QTest::newRow("(bah)") << "(bah)"
                               << "ewe";
        QTest::newRow(":'(") << ":'("
                             << "crying-face";
        QTest::newRow("(X)") << "(X)"
                             << "girl";
        QTest::newRow("empty") << ""
                               << "(null)";
        // The lookup does not trim its argument, so the trailing blank makes this a different key.
        QTest::newRow("code with a blank") << ":) "
                                           << "(null)";
    }

    void byCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(nameOf(EmoticonList::instance()->emoticonByCode(code)), name);
    }

    void byLegacyImageUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        // The whole tag is passed in; what counts is the part between "smile/" and the next dot,
        // here "angel".
        QTest::newRow("tag of the angel")
            << R"(<img src="https://chat.quillmere.example/room/smile/angel.gif">)"
            << "smiling-face-with-halo";
        QTest::newRow("url only") << "https://chat.quillmere.example/room/smile/red-heart.png"
                                  << "red-heart";
        QTest::newRow("code with an apostrophe word") << "/room/smile/dont-tell-anyone.gif"
                                                      << "zipper-mouth-face";
        // The code runs to the end of the text, so the pattern yields a partial match and no
        // lookup takes place.
        QTest::newRow("no dot after the code") << "x/room/smile/angel"
                                               << "(null)";
        QTest::newRow("ends after the slash") << "x/room/smile/"
                                              << "(null)";
        QTest::newRow("no smile at all") << "https://chat.quillmere.example/room/angel.gif"
                                         << "(null)";
        // Here the pattern does match; it is the hash that has no entry for "unicorn-dance".
        QTest::newRow("unknown code") << "/room/smile/unicorn-dance.gif"
                                      << "(null)";
        QTest::newRow("code differs in case") << "/room/smile/Angel.gif"
                                              << "(null)";
        // The dot right after the first "smile/" rules out a match there, so the search moves on
        // to the second and captures "sad".
        QTest::newRow("a smile/ without a code is passed over") << "/smile/.x/room/smile/sad.gif"
                                                                << "frowning-face";
        QTest::newRow("empty") << ""
                               << "(null)";
    }

    void byLegacyImageUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(nameOf(EmoticonList::instance()->emoticonByLegacyImageUrl(url)), name);
    }

    void legacyImageTagPattern()
    {
        const QString& pattern = EmoticonList::instance()->legacyImageTagRegex();
        // Written with ordinary escapes where the implementation uses a raw string; the two must
        // agree character by character.
        QCOMPARE(pattern, QStringLiteral("<img src=\"([^\"]+\\/room\\/smile\\/[^>]+)>"));
        const QRegularExpression tag(pattern);
        QVERIFY(tag.isValid());
        const QString text = QStringLiteral(
            "Hi <img src=\"https://chat.quillmere.example/room/smile/wink.gif\"> there");
        const QRegularExpressionMatch match = tag.match(text);
        QVERIFY(match.hasMatch());
        // captured(0) is the whole tag; its closing quote and bracket do not matter, since the
        // code "wink" ends at the dot.
        QCOMPARE(nameOf(EmoticonList::instance()->emoticonByLegacyImageUrl(match.captured(0))),
                 QStringLiteral("winking-face"));
    }

    // Each typed code and each legacy code must lead back to the emoticon that lists it. The
    // hashes keep the first emoticon for a key, so this fails as soon as two legacy emoticons
    // share one.
    void everyLegacyCodeFindsItsEmoticon()
    {
        const EmoticonList* list = EmoticonList::instance();
        for (const Emoticon* emoticon : list->legacyEmoticons()) {
            for (const QString& code : emoticon->legacy.codes)
                QCOMPARE(list->emoticonByCode(code), emoticon);
            QCOMPARE(
                list->emoticonByLegacyImageUrl("/room/smile/" + emoticon->legacy.code + ".gif"),
                emoticon);
        }
    }
};

QTEST_GUILESS_MAIN(EmoticonListTest)
#include "tst_emoticon_list.moc"
