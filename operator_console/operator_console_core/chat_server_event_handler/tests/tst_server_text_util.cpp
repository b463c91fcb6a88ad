/*
 * Checks how server text is turned into display text: smiley image tags into emoji, HTML entities
 * into characters, and the full conversion that trims the text and does both. Tables hold the
 * fixed cases. Two random tests compare the ServerTextUtil functions with slow reference versions
 * kept here, which search by regular expression. The random generators have fixed seeds, so a
 * failing text comes up again on the next run.
 */
#include "emoticon.h"
#include "emoticon_list.h"
#include "impl/server_text_util.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace {

// The tag replacement as first written: a search at every offset. The fast
// scan must give the same text.
QString replaceTagsAtEveryOffset(const QString& text)
{
    const EmoticonList* emoticons = EmoticonList::instance();
    const QRegularExpression pattern(emoticons->legacyImageTagRegex());
    QString result = text;
    // The match may start beyond i. A tag with an unknown code stays as it is and the search moves
    // on by one offset, so a known tag behind it is still found. The size is read anew each time
    // because replacements change it.
    for (qsizetype i = 0; i < result.size(); ++i) {
        // A tag cut off by the end of the text gives a partial match, and captured(0) then holds
        // the part that is there. If the emoticon can be found from that part, the cut tag is
        // replaced as well.
        const QRegularExpressionMatch match =
            pattern.match(result, i, QRegularExpression::PartialPreferFirstMatch);
        const Emoticon* emoticon = emoticons->emoticonByLegacyImageUrl(match.captured(0));
        if (emoticon)
            result.replace(match.capturedStart(0), match.capturedLength(0), emoticon->unicode);
    }
    return result;
}

// The entity decoding as first written: a pattern search after each
// replacement, each entity read by the HTML reader.
QString decodeEntitiesBySearch(const QString& text)
{
    // Letters or digits may be missing, so "&;" and "&#;" match too; the HTML reader then decides
    // what they become.
    static const QRegularExpression entityPattern(QStringLiteral("&([a-zA-Z]*|#\\d*);"));
    QString result = text;
    QRegularExpressionMatch match =
        entityPattern.match(result, 0, QRegularExpression::PartialPreferFirstMatch);
    // hasMatch() is false for a partial match, so an entity cut off by the end, as in "a &amp",
    // stays unchanged.
    while (match.hasMatch()) {
        QTextDocument document;
        document.setHtml(match.captured(0));
        const QString replacement = document.toPlainText();
        const qsizetype start = match.capturedStart(0);
        result.replace(start, match.capturedLength(0), replacement);
        // The search goes on behind the replacement: "&amp;lt;" becomes "&lt;" and is not decoded
        // a second time to "<".
        match = entityPattern.match(result, start + replacement.size(),
                                    QRegularExpression::PartialPreferFirstMatch);
    }
    return result;
}

const Emoticon* firstLegacyEmoticon()
{
    return EmoticonList::instance()->legacyEmoticons().first();
}

QString tag(const QString& code)
{
    return "<img src=\"https://chat.example/room/smile/" + code + ".gif\">";
}

} // namespace

class ServerTextUtilTest : public QObject
{
    Q_OBJECT

private slots:
    void legacyTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayText");
        const Emoticon* emoticon = firstLegacyEmoticon();
        const QString code = emoticon->legacy.code;
        const QString emoji = emoticon->unicode;
        QTest::newRow("known code") << "Hi " + tag(code) + " there"
                                    << "Hi " + emoji + " there";
        QTest::newRow("unknown code") << "Hi " + tag("nosuchcode") << "Hi " + tag("nosuchcode");
        QTest::newRow("two in a row") << tag(code) + tag(code) << emoji + emoji;
        // The code is complete up to its dot, which is enough to find the emoticon, so the whole
        // cut tag gives way to the emoji. In the next row the code itself is cut and the text must
        // stay.
        QTest::newRow("cut after the code and its dot")
            << "bye <img src=\"https://chat.example/room/smile/" + code + ".g"
            << "bye " + emoji;
        QTest::newRow("cut inside the code")
            << "bye <img src=\"https://chat.example/room/smile/" + code.left(1)
            << "bye <img src=\"https://chat.example/room/smile/" + code.left(1);
        QTest::newRow("no tags") << "plain < text > \""
                                 << "plain < text > \"";
        // The leading emoji takes two UTF-16 units, so the tag starts at offset 2.
        QTest::newRow("after an emoji") << "😀" + tag(code) << "😀" + emoji;
    }
    // The reference runs on the same rows, so the table also proves the function that the random
    // test relies on.
    void legacyTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, displayText);
        QCOMPARE(ServerTextUtil::toDisplayText(text), displayText);
        QCOMPARE(replaceTagsAtEveryOffset(text), displayText);
    }

    void entities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("displayText");
        // The replacement is not searched again.
        QTest::newRow("amp then lt") << "&amp;lt;"
                                     << "&lt;";
        QTest::newRow("lt and gt") << "&lt;b&gt;"
                                   << "<b>";
        QTest::newRow("nbsp") << "a&nbsp;b"
                              << "a b";
        QTest::newRow("unknown name") << "&bogus;"
                                      << "&bogus;";
        QTest::newRow("cut at the end") << "a &amp"
                                        << "a &amp";
        QTest::newRow("quot") << "&quot;hi&quot;"
                              << "\"hi\"";
        // Neither a lone "&" nor "&#" without its semicolon may swallow the entity that follows
        // it.
        QTest::newRow("ampersand before an entity") << "&&lt;&#&gt;"
                                                    << "&<&#>";
        QTest::newRow("numeric") << "&#60;&#;x"
                                 << "<&#;x";
        // Letters followed by "#" fit neither the named nor the numeric form, and there is no
        // second "&" from which "#60;" could be read, so nothing changes.
        QTest::newRow("letters then a hash") << "&lt#60;"
                                             << "&lt#60;";
        QTest::newRow("many in a row")
            << QStringLiteral("&lt;").repeated(5000) << QStringLiteral("<").repeated(5000);
    }
    void entities()
    {
        QFETCH(QString, text);
        QFETCH(QString, displayText);
        QCOMPARE(ServerTextUtil::decodeHtmlEntities(text), displayText);
    }

    // Random texts of entity pieces: the one pass agrees with the search.
    void entitiesAsBySearch()
    {
        // The pieces include parts of entities, so joining them gives whole, broken and nested
        // ones: "&", "lt", ";" make an entity that no single piece held.
        const QStringList pieces{"&", "#", ";",    "lt",    "amp", "60",
                                 "x", " ", "&lt;", "&#62;", "😀",   "é"};
        QRandomGenerator random(55);
        for (int round = 0; round < 2000; ++round) {
            QString text;
            // Gives 0 to 11 pieces, so the empty text can come up too.
            const int count = random.bounded(12);
            for (int i = 0; i < count; ++i)
                text += pieces.at(random.bounded(int(pieces.size())));
            const QString expected = decodeEntitiesBySearch(text);
            const QString actual = ServerTextUtil::decodeHtmlEntities(text);
            if (actual != expected) {
                // The message includes the input text, which a plain comparison would not show.
                QFAIL(qPrintable(QStringLiteral("text: %1\nexpected: %2\nactual: %3")
                                     .arg(text, expected, actual)));
            }
        }
    }

    void fullConversionOrder()
    {
        // Numeric references are decoded in a step before the named ones. In a single pass the
        // text would end as "&amp;", as the row "amp then lt" shows for decodeHtmlEntities().
        const Emoticon* emoticon = firstLegacyEmoticon();
        // Trimmed, then &#38; becomes "&", which the named entities' step then
        // reads as part of "&amp;".
        QCOMPARE(ServerTextUtil::convertServerText("  \n&#38;amp; " + tag(emoticon->legacy.code) +
                                                   " &amp; x\t "),
                 "& " + emoticon->unicode + " & x");
    }

    // Random texts built of the pieces tags are made of, with emoji and broken
    // surrogates among them: the scan agrees with the search at every offset.
    void sameResultAsASearchAtEveryOffset()
    {
        const Emoticon* emoticon = firstLegacyEmoticon();
        // Known codes from both ends of the list stand beside the unknown "zz", and whole tags
        // beside fragments, so that complete, cut and overlapping tags all have a chance to
        // appear.
        const QStringList pieces{"<img src=\"",
                                 "https://c.example",
                                 "/room/smile/",
                                 "smile/",
                                 emoticon->legacy.code,
                                 EmoticonList::instance()->legacyEmoticons().last()->legacy.code,
                                 "zz",
                                 ".gif",
                                 ".",
                                 ">",
                                 "\"",
                                 "<",
                                 " ",
                                 "x",
                                 "😀",
                                 QString(QChar(0xD800)),
                                 QString(QChar(0xDC00)),
                                 tag(emoticon->legacy.code),
                                 tag("zz")};
        QRandomGenerator random(20261216);
        for (int round = 0; round < 3000; ++round) {
            QString text;
            const int count = random.bounded(25);
            for (int i = 0; i < count; ++i)
                text += pieces.at(random.bounded(int(pieces.size())));
            const QString expected = replaceTagsAtEveryOffset(text);
            const QString actual = ServerTextUtil::toDisplayText(text);
            if (actual != expected) {
                QFAIL(qPrintable(QStringLiteral("text: %1\nexpected: %2\nactual: %3")
                                     .arg(text, expected, actual)));
            }
        }
    }
};

// The reference decoder uses QTextDocument, so this test needs the GUI application and not just
// the core one.
QTEST_MAIN(ServerTextUtilTest)
#include "tst_server_text_util.moc"
