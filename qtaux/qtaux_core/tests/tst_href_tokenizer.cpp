/*
 * Checks how a text is cut into plain, URL, www and e-mail tokens, how tokens turn into URLs and
 * HTML, and how the URL parser behaves. Many tests run tokenize() and then tileText(), since the
 * tokens must cover the whole text whatever it holds. Tables pin single rules, while seeded random
 * texts compare the tokenizer with a reference and the parser with itself, with and without an
 * index. Long crafted texts check the length limits and that the work stays linear in the text.
 */
#include "html_util/href_tokenizer.h"
#include "html_util/html_util.h"
#include "tst_href_tokenizer/reference_href_tokenizer.h"
#include "url/url_parser.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUrl>

namespace {

// The switch has no default, so that a compiler can point out an enumerator missing here. A value
// outside the enum ends up below it and is shown as its number.
QString typeName(HrefTokenType type)
{
    switch (type) {
    case HrefTokenType::None:
        return QStringLiteral("None");
    case HrefTokenType::Url:
        return QStringLiteral("Url");
    case HrefTokenType::WwwUrl:
        return QStringLiteral("WwwUrl");
    case HrefTokenType::Email:
        return QStringLiteral("Email");
    }
    return QString::number(int(type));
}

// "Type@position:text" for each token.
QStringList described(const QList<HrefToken>& tokens)
{
    QStringList out;
    for (const HrefToken& token : tokens)
        out << QStringLiteral("%1@%2:%3")
                   .arg(typeName(token.type()))
                   .arg(token.position())
                   .arg(token.text());
    return out;
}

// The tokens lie inside the text, follow each other without gaps and copy it exactly.
bool tileText(const QList<HrefToken>& tokens, const QString& text, QString& why)
{
    int expected = 0;
    for (const HrefToken& token : tokens) {
        if (token.isNull() || token.position() != expected || token.text().isEmpty() ||
            token.endPosition() > text.size() ||
            token.text() != QStringView(text).mid(token.position(), token.text().size())) {
            // The reason is handed back for QVERIFY2 in the test, so that the failure is reported
            // there and stops that test.
            why = QStringLiteral("token at %1 (%2 units) in a text of %3")
                      .arg(token.position())
                      .arg(token.text().size())
                      .arg(text.size());
            return false;
        }
        expected = token.endPosition();
    }
    // Catches a tail without a token. An empty text passes with no tokens at all, 0 against 0.
    if (expected != text.size()) {
        why = QStringLiteral("tokens end at %1 of %2").arg(expected).arg(text.size());
        return false;
    }
    return true;
}

// The order matters to componentPlaces(), whose results for two parsers are compared entry by
// entry. insideInput() walks the same list, so a component left out here goes unchecked by both.
QList<QStringView> components(const UrlParser& parser)
{
    return {parser.rest(),     parser.queryCandidate(), parser.fragmentCandidate(),
            parser.url(),      parser.scheme(),         parser.userName(),
            parser.password(), parser.host(),           parser.port(),
            parser.path(),     parser.query(),          parser.fragment()};
}

bool insideInput(const UrlParser& parser)
{
    const QStringView input = parser.input();
    for (const QStringView range : components(parser)) {
        if (range.isNull())
            continue;
        // Compares pointers, as the components are views into the input. An empty one may sit at
        // the very end; a null one points nowhere and is skipped above.
        if (range.data() < input.data() ||
            range.data() + range.size() > input.data() + input.size())
            return false;
    }
    return true;
}

// Random chat texts of the ordinary kind: words, URLs with user information,
// ports, queries and fragments, e-mail addresses, anchors, punctuation.
class OrdinaryText
{
public:
    // The same seed gives the same texts on every run, so a failing round can be repeated. All
    // choices draw from this one generator, so one more draw or list entry can change all the
    // texts after it.
    explicit OrdinaryText(quint32 seed)
        : m_random(seed)
    {}

    QString message(int maxPieces)
    {
        QString text;
        // bounded() excludes its limit, hence the + 1: with maxPieces = 12 there are 0 to 12
        // pieces, and 0 gives an empty message.
        const int count = m_random.bounded(maxPieces + 1);
        for (int i = 0; i < count; ++i) {
            switch (m_random.bounded(6)) {
            // Two of the six numbers lead here, so words are twice as frequent as each other kind
            // of piece.
            case 0:
            case 1:
                text += word();
                break;
            case 2:
                text += url();
                break;
            case 3:
                text += email();
                break;
            case 4:
                text += anchor();
                break;
            default:
                // Loose marks, among them a no-break space and an emoji of two UTF-16 units, to
                // put unusual neighbours beside the links.
                text += pick({" ", " ", ", ", ". ", "(", ")",  "\n", "\t", "!",      "?", ":",
                              "/", "#", "@",  "<",  ">", "\"", "'",  "-",  "\u00a0", "😀"});
            }
            // One piece in three gets no separator, so that links also touch words and each other,
            // as in "hellowww.a.co".
            if (m_random.bounded(3) > 0)
                text += pick({" ", " ", " ", "\n", ", ", ". "});
        }
        return text;
    }

private:
    QString pick(std::initializer_list<const char*> choices)
    {
        // An entry listed more than once is drawn more often. The list must not be empty, since
        // there would be nothing to point to.
        return QString::fromUtf8(*(choices.begin() + m_random.bounded(int(choices.size()))));
    }

    QString word()
    {
        return pick({"hello", "a", "Thanks", "www", "http", "mailto", "über", "日本語", "ww1",
                     "foo_bar", "x-y", "42", "3.14", "e.g.", "HTTPS", "mail", "😀ok", "Ünïcödé"});
    }

    QString label()
    {
        return pick({"example", "a", "b-c", "xn--d1acufc", "mail", "über", "x_y", "123", "www",
                     "co", "ww2"});
    }

    QString host()
    {
        switch (m_random.bounded(8)) {
        case 0:
            return pick({"192.168.1.20", "10.0.0.1", "1.2.3.4-x", "256.1.1.1"});
        case 1:
            // Bracketed hosts, one of them without its closing bracket and one with letters that
            // make no address.
            return pick({"[::1]", "[2001:db8::7]", "[v1.x]", "[::1", "[zz]"});
        default:
            QString name = label();
            // Runs n + 1 times, so a name gets two to four labels before its ending.
            for (int n = m_random.bounded(3); n >= 0; --n)
                name += QLatin1Char('.') + label();
            return name + pick({"", ".com", ".org", ".", ".de"});
        }
    }

    QString url()
    {
        // The last three starts are broken on purpose: a blank, a colon or an opening bracket
        // stands where the host should begin.
        QString text =
            pick({"http://", "https://", "ftp://", "file://", "telnet://", "plumtack://", "HTTP://",
                  "www.", "WWW.", "ww3.", "http:// ", "https://:", "http://["});
        if (m_random.bounded(6) == 0)
            text += pick({"joe@", "joe:secret@", "a%20b@", "x y@", "@"});
        text += host();
        if (m_random.bounded(5) == 0)
            text += pick({":8080", ":99999", ":x", ":", ":80a"});
        // 0 to 3 segments, some with a % that two hexadecimal digits do not follow, such as "%zz".
        for (int n = m_random.bounded(4); n > 0; --n)
            text += QLatin1Char('/') + pick({"path", "a%20b", "%zz", "%4", "x.html", "", "~u",
                                             "a(b)", "ü", "@x", "a:b"});
        if (m_random.bounded(3) == 0)
            text += pick({"?", "?a=1&b=2", "?q=%41", "?x=/y?z", "?a%", "??"});
        if (m_random.bounded(3) == 0)
            text += pick({"#", "#top", "#/items?id=3", "#a#b", "#%2", "#x%41"});
        // Closing marks as at the end of a sentence, where the tokenizer has to decide whether
        // they belong to the link. The empty choice counts double.
        return text + pick({"", "", ".", ",", ")", "!", ":", "<", "\""});
    }

    QString email()
    {
        QString local = pick({"joe", "j.o-e", "a+b", "x_y", "100%", "ÄÖ", "first.last", "."});
        // One address in four gets a prefix; the one with a blank after the colon parts the prefix
        // from its address.
        if (m_random.bounded(4) == 0)
            local = pick({"mailto:", "MAILTO:", "mailto: "}) + local;
        QString domain = label();
        for (int n = m_random.bounded(3); n > 0; --n)
            domain += QLatin1Char('.') + label();
        // Endings near the limits of a domain's last label: a single letter, 17 letters, a
        // trailing dot, or no ending, which may leave one label alone.
        return local + QLatin1Char('@') + domain +
               pick({".com", ".de", ".c", ".abcdefghijklmnopq", "", ".", ".com.", "-x.org"});
    }

    QString anchor()
    {
        switch (m_random.bounded(4)) {
        case 0:
            // The two URLs are drawn separately, so the one in the attribute and the one between
            // the tags usually differ.
            return QStringLiteral("<a href=\"") + url() + QStringLiteral("\">") + url() +
                   QStringLiteral("</a>");
        case 1:
            return QStringLiteral("<A\ttitle=x>") + email() + QStringLiteral("</A>");
        case 2:
            // Left open on purpose, so that what follows in the message lies behind an unclosed
            // anchor.
            return QStringLiteral("<a x>") + word();
        default:
            return pick({"</a>", "<a>", "<a\nx>y</a>", "<b>"});
        }
    }

    QRandomGenerator m_random;
};

// Offsets into the parsed text of every component, or -1 for a null one.
QList<qsizetype> componentPlaces(const UrlParser& parser, QStringView text)
{
    // Holds offsets rather than texts, since equal text at another place would pass unnoticed. A
    // null view gives -1 and 0, an empty one its place and 0, which keeps the two apart. Twelve
    // views with two numbers each and seven flags make 31 entries.
    QList<qsizetype> places;
    for (const QStringView range : components(parser)) {
        places << (range.isNull() ? -1 : range.data() - text.data()) << range.size();
    }
    places << parser.withoutScheme() << parser.hasAuthority() << parser.hostIsIPv4()
           << parser.hostIsIPv6() << parser.hostIsIPvFuture() << parser.isUrlValid()
           << parser.hasError();
    return places;
}

} // namespace

class HrefTokenizerTest : public QObject
{
    Q_OBJECT

private slots:
    void tokenize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("no links") << "just words" << QStringList{"None@0:just words"};
        // The full stop after a path belongs to the URL, unlike the one after an e-mail address
        // further down.
        QTest::newRow("sentence ending with a URL and a dot")
            << "See http://example.com/path."
            << QStringList{"None@0:See ", "Url@4:http://example.com/path."};
        QTest::newRow("www host with a path")
            << "visit www.example.com/a now"
            << QStringList{"None@0:visit ", "WwwUrl@6:www.example.com/a", "None@23: now"};
        QTest::newRow("upper-case www")
            << "WWW.EXAMPLE.COM" << QStringList{"WwwUrl@0:WWW.EXAMPLE.COM"};
        QTest::newRow("ww and a digit")
            << "ww2.example.com" << QStringList{"WwwUrl@0:ww2.example.com"};
        QTest::newRow("upper-case scheme")
            << "(HTTPS://EXAMPLE.COM)"
            << QStringList{"None@0:(", "Url@1:HTTPS://EXAMPLE.COM", "None@20:)"};
        QTest::newRow("own messenger scheme")
            << "plumtack://chat/42" << QStringList{"Url@0:plumtack://chat/42"};
        QTest::newRow("scheme inside a word is no link")
            << "xhttp://example.com" << QStringList{"None@0:xhttp://example.com"};
        QTest::newRow("upper-case mailto stays as written")
            << "write MAILTO:joe@example.com"
            << QStringList{"None@0:write ", "Email@6:MAILTO:joe@example.com"};
        QTest::newRow("e-mail address before a full stop")
            << "joe@example.com." << QStringList{"Email@0:joe@example.com", "None@15:."};
        // The anchor hides the URL but not the address, so the plain text is split at 31 and again
        // at 46.
        QTest::newRow("URL inside an anchor, e-mail still a token")
            << "<a href=\"x\">http://example.com joe@example.com</a>!"
            << QStringList{"None@0:<a href=\"x\">http://example.com ", "Email@31:joe@example.com",
                           "None@46:</a>!"};
        // The address search must not cut a second token out of the URL that already covers it.
        QTest::newRow("e-mail address in the user info of a URL")
            << "http://joe@example.com/x" << QStringList{"Url@0:http://joe@example.com/x"};
        // The failed start is 10 units of plain text with what follows it; the search resumes
        // behind it and does not give up on the rest.
        QTest::newRow("incomplete URL start, scan goes on")
            << "http:// x www.example.com"
            << QStringList{"None@0:http:// x ", "WwwUrl@10:www.example.com"};
        QTest::newRow("links and text in turn")
            << "a http://a.com, b www.b.com/."
            << QStringList{"None@0:a ", "Url@2:http://a.com", "None@14:, b ",
                           "WwwUrl@18:www.b.com/."};
        // 99999 is above the highest port, 65535, so the URL ends at 18, before the colon, and the
        // rest is plain text.
        QTest::newRow("URL with a port above the maximum")
            << "http://example.com:99999/x"
            << QStringList{"Url@0:http://example.com", "None@18::99999/x"};
    }
    void tokenize()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tokens);
        HrefTokenizer tokenizer;
        const QList<HrefToken> result = tokenizer.tokenize(text);
        QCOMPARE(described(result), tokens);
        QString why;
        QVERIFY2(tileText(result, text, why), qPrintable(why));
    }

    void toUrl_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain text") << int(HrefTokenType::None) << "http://x.com"
                                    << "";
        // QUrl turns the scheme and the host into lower case.
        QTest::newRow("URL") << int(HrefTokenType::Url) << "HTTP://Example.com/a"
                             << "http://example.com/a";
        QTest::newRow("www URL") << int(HrefTokenType::WwwUrl) << "www.example.com/a"
                                 << "http://www.example.com/a";
        QTest::newRow("e-mail address") << int(HrefTokenType::Email) << "joe@example.com"
                                        << "mailto:joe@example.com";
        // The prefix is recognised in upper case and not added a second time.
        QTest::newRow("e-mail with an upper-case prefix")
            << int(HrefTokenType::Email) << "MAILTO:joe@example.com"
            << "mailto:joe@example.com";
    }
    void toUrl()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, url);
        QCOMPARE(HrefToken(HrefTokenType(type), text, 0).toUrl().toString(), url);
    }

    void unexpectedTypeGivesEmptyUrl()
    {
        // 7 is no enumerator. Such a token gives a warning and an empty URL instead of a link of
        // some other type.
        QTest::ignoreMessage(QtWarningMsg, "Unexpected HrefTokenType: 7");
        QVERIFY(HrefToken(HrefTokenType(7), QStringLiteral("x"), 0).toUrl().isEmpty());
    }

    void toHtmlEscapesWhatItInserts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("coloredHtml");
        QTest::newRow("plain text with markup") << int(HrefTokenType::None) << "a<b>&\"c\""
                                                << "a&lt;b&gt;&amp;&quot;c&quot;"
                                                << "a&lt;b&gt;&amp;&quot;c&quot;";
        QTest::newRow("apostrophe for single-quoted attributes")
            << int(HrefTokenType::None) << "it's"
            << "it&#39;s"
            << "it&#39;s";
        QTest::newRow("URL with a query")
            << int(HrefTokenType::Url) << "http://e.com/?a=1&b=2"
            << "<a href=\"http://e.com/?a=1&amp;b=2\">http://e.com/?a=1&amp;b=2</a>"
            << "<a style=\"color:#336699\" href=\"http://e.com/?a=1&amp;b=2\">"
               "http://e.com/?a=1&amp;b=2</a>";
        // Two kinds of escaping meet here: the address has the quote as %22, the visible text has
        // it as &quot;. Neither leaves a bare quote that would end the attribute.
        QTest::newRow("quote cannot leave the attribute")
            << int(HrefTokenType::Url) << "http://e.com/\"><b>"
            << "<a href=\"http://e.com/%22%3E%3Cb%3E\">http://e.com/&quot;&gt;&lt;b&gt;</a>"
            << "<a style=\"color:#336699\" href=\"http://e.com/%22%3E%3Cb%3E\">"
               "http://e.com/&quot;&gt;&lt;b&gt;</a>";
        // Filling a template with a chain of QString::arg() calls could take the %1 and %2 of the
        // text for its own places. Here they have to stay, with the % written as %25 in the
        // address.
        QTest::newRow("place markers in the URL stay")
            << int(HrefTokenType::WwwUrl) << "www.e.com/%1%2"
            << "<a href=\"http://www.e.com/%251%252\">www.e.com/%1%2</a>"
            << "<a style=\"color:#336699\" href=\"http://www.e.com/%251%252\">www.e.com/%1%2</a>";
        QTest::newRow("e-mail address")
            << int(HrefTokenType::Email) << "joe@example.com"
            << "<a href=\"mailto:joe@example.com\">joe@example.com</a>"
            << "<a style=\"color:#336699\" href=\"mailto:joe@example.com\">joe@example.com</a>";
    }
    void toHtmlEscapesWhatItInserts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QString, coloredHtml);
        const HrefToken token(HrefTokenType(type), text, 0);
        QCOMPARE(token.toHtml(), html);
        QCOMPARE(token.toColoredHtml(QStringLiteral("#336699")), coloredHtml);
    }

    void colorIsEscapedToo()
    {
        // The colour goes into a quoted attribute. Its quotes must turn into &quot;, or onclick
        // would become an attribute of its own.
        const HrefToken token(HrefTokenType::Url, QStringLiteral("http://e.com/"), 0);
        QCOMPARE(token.toColoredHtml(QStringLiteral("red\" onclick=\"x")),
                 QStringLiteral("<a style=\"color:red&quot; onclick=&quot;x\" "
                                "href=\"http://e.com/\">http://e.com/</a>"));
    }

    void decodeCharacterReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("decimal") << "&#65;"
                                 << "A";
        QTest::newRow("hexadecimal") << "&#x41;"
                                     << "A";
        QTest::newRow("several in text") << "x&#97;&#x62;y"
                                         << "xaby";
        QTest::newRow("upper-case X") << "&#X41;"
                                      << "&#X41;";
        // 65536 does not fit into one UTF-16 unit and stays as written; 65535 in the next row is
        // the last number that is decoded.
        QTest::newRow("above 16 bits") << "&#65536;"
                                       << "&#65536;";
        QTest::newRow("highest unit") << "&#65535;" << QString(QChar(0xFFFF));
        QTest::newRow("no digits") << "&#;"
                                   << "&#;";
        QTest::newRow("hex without digits") << "&#x;"
                                            << "&#x;";
        // An ampersand directly in front keeps the reference from being decoded.
        QTest::newRow("after another ampersand") << "&&#65;"
                                                 << "&&#65;";
        QTest::newRow("named reference") << "&amp;&lt;"
                                         << "&amp;&lt;";
        QTest::newRow("ampersand at the end") << "a&"
                                              << "a&";
        QTest::newRow("number sign at the end") << "a&#"
                                                << "a&#";
        QTest::newRow("no semicolon") << "&#65 x"
                                      << "&#65 x";
        // The first reference lacks its semicolon and stays. The search has to start anew at the
        // second ampersand, which gives the B.
        QTest::newRow("invalid, then valid") << "&#65&#66;"
                                             << "&#65B";
        QTest::newRow("run of number signs") << "&#&#&#&#;"
                                             << "&#&#&#&#;";
        QTest::newRow("leading zeros and blanks") << "&# 00065;"
                                                  << "A";
        // The number ends at the word, so the semicolon far behind does not complete it. The text
        // up to there stays, and the valid reference after it is still decoded.
        QTest::newRow("semicolon far behind a word") << "&#12 apples and pears;&#x41;"
                                                     << "&#12 apples and pears;A";
    }
    void decodeCharacterReferences()
    {
        QFETCH(QString, text);
        QFETCH(QString, decoded);
        QCOMPARE(HtmlUtil::decodeCharacterReferences(text), decoded);
    }

    // A message without spaces gives every URL candidate at most 8 KiB to the
    // parser, so the URL tokens of a run of "http://" are cut there.
    void longCraftedMessageIsCutIntoCandidates()
    {
        const int limit = HrefTokenizer::MaxUrlCandidateLength;
        // 102400 / 7 / 2 gives 7314 copies, or 51198 units. With a limit of 8192 these are 6 whole
        // candidates, 49152 units, and a seventh of at most the 2046 left.
        const QString urls = QStringLiteral("http://").repeated(100 * 1024 / 7 / 2);
        const QString anchors = QStringLiteral("<a x>http://[").repeated(100 * 1024 / 13 / 2);
        const QString message = urls + anchors;
        HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(message);
        QString why;
        QVERIFY2(tileText(tokens, message, why), qPrintable(why));

        QList<qsizetype> urlLengths;
        for (const HrefToken& token : tokens) {
            if (token.type() != HrefTokenType::None)
                urlLengths << token.text().size();
        }
        // Whole candidates, the last one cut by the unclosed anchors that follow.
        QCOMPARE(urlLengths.size(), urls.size() / limit + 1);
        for (qsizetype i = 0; i + 1 < urlLengths.size(); ++i)
            QCOMPARE(urlLengths.at(i), qsizetype(limit));
        QVERIFY(urlLengths.last() < limit);
        // "http://[" never closes its bracket: no token among the anchors.
        QCOMPARE(tokens.last().type(), HrefTokenType::None);
        QVERIFY(tokens.last().position() <= urls.size());
    }

    // The bounded searches give the same tokens as the old whole-text ones.
    void ordinaryTextsGiveTheSameTokensAsBefore()
    {
        OrdinaryText generator(7411);
        // One tokenizer serves all rounds, so anything left over from an earlier text would show
        // as well.
        HrefTokenizer tokenizer;
        for (int round = 0; round < 4000; ++round) {
            // Mostly short messages, some of a few KiB.
            const QString text = generator.message(round % 50 == 0 ? 400 : 12);
            const QStringList tokens = described(tokenizer.tokenize(text));
            // The descriptions hold type, place and text, so a difference in one of them is enough
            // to fail. A deliberate change of what counts as a link has to be made in the
            // reference too.
            QCOMPARE(tokens, described(reference::tokenize(text)));
        }
    }

    // The index only spares the parser its searches: every component stays.
    void parserGivesTheSameComponentsWithAnIndex()
    {
        OrdinaryText generator(90210);
        UrlParser plain;
        UrlParser indexed;
        for (int round = 0; round < 3000; ++round) {
            const QString text = generator.message(6);
            // Built once from the whole text. The candidates below are views into that same text,
            // so one index serves all the start places.
            const UrlScanIndex index(text);
            // Starts advance by 1 to 3 units and lengths run from 5 to 44, so candidates also
            // begin and end inside schemes, hosts and brackets. Near the end of the text mid()
            // gives a shorter one.
            for (qsizetype start = 0; start < text.size(); start += 1 + round % 3) {
                // Also candidates cut in the middle of a percent triple.
                const QStringView candidate = QStringView(text).mid(start, 5 + round % 40);
                const bool withoutScheme = round % 2 == 1;
                plain.parse(candidate, withoutScheme);
                indexed.parse(candidate, withoutScheme, &index);
                // Both lists count from the start of the text, not of the candidate, so equal
                // numbers mean the very same units.
                QCOMPARE(componentPlaces(indexed, text), componentPlaces(plain, text));
                QCOMPARE(indexed.errorString(), plain.errorString());
            }
        }
    }

    // Messages crafted so that a search reads far ahead from every place in
    // them: the old searches took seconds for each, even in a release build.
    void craftedMessagesAreTokenizedInLinearTime_data()
    {
        QTest::addColumn<QString>("piece");
        for (const char* piece : {"www.", "ww1.ww2.", "www.%zz", "http://?", "www.a<",
                                  "https://:", "a@b.", "http://[", "a@", "<a <a ", "http://a#"})
            QTest::newRow(piece) << QString::fromLatin1(piece);
        // A host that QUrl rejects (a label over 63 units), read again from every "www." in it.
        QTest::newRow("long label")
            << QStringLiteral("www.").repeated(20) + QString(70, u'a') + QLatin1Char('.');
    }
    void craftedMessagesAreTokenizedInLinearTime()
    {
        QFETCH(QString, piece);
        const QString message = piece.repeated(100 * 1024 / piece.size());
        HrefTokenizer tokenizer;
        // Their cost is measured by bench_href_tokenizer; quadratic work would outlast the
        // test's time-out.
        const QList<HrefToken> tokens = tokenizer.tokenize(message);
        QString why;
        QVERIFY2(tileText(tokens, message, why), qPrintable(why));
    }

    void strayHalvesOfSurrogatePairsDoNotStopLinks()
    {
        // A high half before a blank and a low half after one make no pair. The emoji behind them
        // is a whole pair of two units, and the URL has to start right after it.
        const QString text = QString(QChar(0xD800)) + QStringLiteral(" www.a.com joe@b.org ") +
                             QChar(0xDC00) + QStringLiteral("😀http://c.de");
        HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(text);
        QString why;
        QVERIFY2(tileText(tokens, text, why), qPrintable(why));
        QStringList links;
        for (const HrefToken& token : tokens) {
            if (token.type() != HrefTokenType::None)
                links << token.text();
        }
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(links, (QStringList{"www.a.com", "joe@b.org", "http://c.de"}));
    }

    void emailSearchReachesSoFarAroundTheAt_data()
    {
        QTest::addColumn<int>("localLength");
        QTest::addColumn<int>("domainLength");
        // -1 stands for no e-mail token at all.
        QTest::addColumn<int>("tokenStart");
        const int reach = HrefTokenizer::MaxEmailReach;
        // The domain is a label and ".com".
        QTest::newRow("both within reach") << reach << reach - 1 << 0;
        // The search starts inside the word: no boundary, no address.
        QTest::newRow("long local part") << reach + 40 << 10 << -1;
        QTest::newRow("long domain") << 10 << reach + 4 << -1;
    }
    void emailSearchReachesSoFarAroundTheAt()
    {
        QFETCH(int, localLength);
        QFETCH(int, domainLength);
        QFETCH(int, tokenStart);
        // The ".com" takes 4 units of domainLength, so a row must not ask for fewer.
        const QString text = QString(localLength, u'a') + QLatin1Char('@') +
                             QString(domainLength - 4, u'b') + QStringLiteral(".com");
        HrefTokenizer tokenizer;
        QList<int> emailStarts;
        for (const HrefToken& token : tokenizer.tokenize(text)) {
            if (token.type() == HrefTokenType::Email) {
                emailStarts << token.position();
                QCOMPARE(token.endPosition(), text.size());
            }
        }
        // Comparing whole lists also catches a second address, or one where none is expected.
        QCOMPARE(emailStarts, tokenStart < 0 ? QList<int>{} : QList<int>{tokenStart});
    }

    void emailCutByTheReachIsNoLink_data()
    {
        QTest::addColumn<QString>("text");
        // A domain of 403 units with a dot after every "a". A part of it cut off at a dot would
        // still look like a host, yet it must not become a link.
        QTest::newRow("domain of many labels")
            << QStringLiteral("x@") + QStringLiteral("a.").repeated(200) + QStringLiteral("com");
        QTest::newRow("local part of many labels")
            << QStringLiteral("b.").repeated(200) + QStringLiteral("c@example.com");
        // 300 letters lie between the prefix and the @, too many for the search backwards to
        // arrive at the prefix.
        QTest::newRow("mailto before a long local part")
            << QStringLiteral("mailto:") + QString(300, u'd') + QStringLiteral("@example.com");
    }
    // A link would point to an address that is not in the text.
    void emailCutByTheReachIsNoLink()
    {
        QFETCH(QString, text);
        HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(text);
        // One plain token over the whole text: not even a part of it may be a link.
        QCOMPARE(tokens.size(), 1);
        QCOMPARE(tokens.first().type(), HrefTokenType::None);
        QCOMPARE(tokens.first().text(), text);
    }

    void ordinaryEmailBesideLongRunsStaysALink()
    {
        // 400 units stand before the address and 600 after it, parted from it by blanks. Such
        // neighbours must not count towards the reach around the @.
        const QString text = QString(400, u'z') + QStringLiteral(" joe.b@mail.example.org ") +
                             QStringLiteral("y.").repeated(300);
        HrefTokenizer tokenizer;
        QStringList emails;
        for (const HrefToken& token : tokenizer.tokenize(text)) {
            if (token.type() == HrefTokenType::Email)
                emails << token.text();
        }
        QCOMPARE(emails, QStringList{QStringLiteral("joe.b@mail.example.org")});
    }

    void randomTextsStayInsideTheirInput()
    {
        // Bits of syntax instead of whole links, joined without separators, so that brackets,
        // anchors and percent triples can be left unfinished or turn up in the wrong order.
        const QStringList pieces{"http://", "www.", "mailto:", "<a ", "</a>", "@",  ".",
                                 ":",       "/",    "?",       "#",   "[",    "]",  "%4",
                                 "&#",      ";",    " ",       "\n",  "a",    "Z",  "1",
                                 "é",       "ю",    "-",       "_",   ">",    "\"", "ww1."};
        QRandomGenerator random(20240611);
        HrefTokenizer tokenizer;
        UrlParser parser;
        for (int round = 0; round < 100000; ++round) {
            QString text;
            const int count = random.bounded(12);
            for (int i = 0; i < count; ++i)
                text += pieces.at(random.bounded(int(pieces.size())));
            const QList<HrefToken> tokens = tokenizer.tokenize(text);
            QString why;
            QVERIFY2(tileText(tokens, text, why), qPrintable(text + QLatin1String(": ") + why));
            // The parser also gets the text directly, in a mode chosen at random, and not just the
            // candidates that a tokenizer would pick. Its views are then checked against the
            // input's bounds.
            parser.parse(text, random.bounded(2) == 1);
            QVERIFY2(insideInput(parser), qPrintable(text));
            // The result is not compared; the call just has to get through such input without a
            // crash or a failed assertion.
            HtmlUtil::decodeCharacterReferences(text);
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the moc output is included below it, where the
// whole class is already known.
QTEST_GUILESS_MAIN(HrefTokenizerTest)
#include "tst_href_tokenizer.moc"
