/*
 * Decides whether a header comes from a known crawler by cutting it into pieces and looking them
 * up by their lower-case text. The constructor makes one matcher for each token, stores it in the
 * list and under its lower-case name, and gives the same tokens to a filter. find walks the header
 * from left to right; the filter is asked first and the hash has the last word. A miss yields a
 * shared empty matcher, so the caller gets a valid reference either way.
 */
#include "impl/bot_matcher_list.h"

#include <QStringList>

namespace user_agent_http_header_parser {

namespace {
bool isPieceSeparator(QChar c)
{
    // Other punctuation stays part of its piece: "(compatible; bingbot/2.0)" gives "compatible;",
    // "bingbot" and "2.0", besides empty pieces at both ends. A token that contained one of these
    // separators could not be found.
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('(') || c == QLatin1Char(')');
}
} // namespace

QStringList BotMatcherList::tokens()
{
    return {
        QStringLiteral("AdsBot-Google"),
        QStringLiteral("ABACHOBot"),
        QStringLiteral("Accoona-AI-Agent"),
        QStringLiteral("AddSugarSpiderBot"),
        QStringLiteral("AnyApexBot"),
        QStringLiteral("Arachmo"),
        QStringLiteral("B-l-i-t-z-B-O-T"),
        QStringLiteral("BaiDuSpider"),
        QStringLiteral("BecomeBot"),
        QStringLiteral("BeslistBot"),
        QStringLiteral("BillyBobBot"),
        QStringLiteral("Bimbot"),
        QStringLiteral("Bingbot"),
        QStringLiteral("BlitzBOT"),
        QStringLiteral("btbot"),
        QStringLiteral("CatchBot"),
        QStringLiteral("Charlotte"),
        QStringLiteral("ConveraCrawler"),
        QStringLiteral("cosmos"),
        QStringLiteral("DataparkSearch"),
        QStringLiteral("DiamondBot"),
        QStringLiteral("Discobot"),
        QStringLiteral("Dotbot"),
        QStringLiteral("envolk[ITS]spider"),
        QStringLiteral("EsperanzaBot"),
        QStringLiteral("Exabot"),
        QStringLiteral("FAST-WebCrawler"),
        QStringLiteral("FindLinks"),
        QStringLiteral("FurlBot"),
        QStringLiteral("FyberSpider"),
        QStringLiteral("g2crawler"),
        QStringLiteral("Gaisbot"),
        QStringLiteral("GalaxyBot"),
        QStringLiteral("genieBot"),
        QStringLiteral("Gigabot"),
        QStringLiteral("Girafabot"),
        QStringLiteral("Googlebot"),
        QStringLiteral("Googlebot-Image"),
        QStringLiteral("GurujiBot"),
        QStringLiteral("HappyFunBot"),
        QStringLiteral("hl_ftien_spider"),
        QStringLiteral("Holmes"),
        QStringLiteral("Hound"),
        QStringLiteral("huanyu"),
        QStringLiteral("htdig"),
        QStringLiteral("hubspot"),
        QStringLiteral("iaskspider"),
        QStringLiteral("ia_archiver"),
        QStringLiteral("iccrawler"),
        QStringLiteral("ichiro"),
        QStringLiteral("igdeSpyder"),
        QStringLiteral("IRLbot"),
        QStringLiteral("IssueCrawler"),
        QStringLiteral("Jyxobot"),
        QStringLiteral("KoepaBot"),
        QStringLiteral("L.webis"),
        QStringLiteral("LapozzBot"),
        QStringLiteral("Larbin"),
        QStringLiteral("LDSpider"),
        QStringLiteral("LexxeBot"),
        QStringLiteral("LinkWalker"),
        QStringLiteral("lmspider"),
        QStringLiteral("lwp-trivial"),
        QStringLiteral("mabontland"),
        QStringLiteral("magpie-crawler"),
        QStringLiteral("Mediapartners-Google"),
        QStringLiteral("MJ12bot"),
        QStringLiteral("mlbot"),
        QStringLiteral("Mnogosearch"),
        QStringLiteral("mogimogi"),
        QStringLiteral("MojeekBot"),
        QStringLiteral("Moreoverbot"),
        QStringLiteral("msnbot"),
        QStringLiteral("MSRBot"),
        QStringLiteral("MVAClient"),
        QStringLiteral("mxbot"),
        QStringLiteral("NetResearchServer"),
        QStringLiteral("NewsGator"),
        QStringLiteral("NG-Search"),
        QStringLiteral("nicebot"),
        QStringLiteral("noxtrumbot"),
        QStringLiteral("NutchCVS"),
        QStringLiteral("Nymesis"),
        QStringLiteral("obot"),
        QStringLiteral("oegp"),
        QStringLiteral("omgilibot"),
        QStringLiteral("OmniExplorer_Bot"),
        QStringLiteral("OOZBOT"),
        QStringLiteral("Orbiter"),
        QStringLiteral("PageBitesHyperBot"),
        QStringLiteral("Peew"),
        QStringLiteral("polybot"),
        QStringLiteral("Pompos"),
        QStringLiteral("PostPost"),
        QStringLiteral("Psbot"),
        QStringLiteral("PycURL"),
        QStringLiteral("Qseero"),
        QStringLiteral("Radian6"),
        QStringLiteral("RAMPyBot"),
        QStringLiteral("RufusBot"),
        QStringLiteral("SandCrawler"),
        QStringLiteral("SBIder"),
        QStringLiteral("ScoutJet"),
        QStringLiteral("Scrubby"),
        QStringLiteral("SearchSight"),
        QStringLiteral("Seekbot"),
        QStringLiteral("semanticdiscovery"),
        QStringLiteral("SEOChat::Bot"),
        QStringLiteral("SeznamBot"),
        QStringLiteral("Shim-Crawler"),
        QStringLiteral("ShopWiki"),
        QStringLiteral("Sitebot"),
        QStringLiteral("Snappy"),
        QStringLiteral("Sosospider"),
        QStringLiteral("Sqworm"),
        QStringLiteral("StackRambler"),
        QStringLiteral("suggybot"),
        QStringLiteral("SurveyBot"),
        QStringLiteral("SynooBot"),
        QStringLiteral("Teoma"),
        QStringLiteral("TerrawizBot"),
        QStringLiteral("TheSuBot"),
        QStringLiteral("TinEye"),
        QStringLiteral("truwoGPS"),
        QStringLiteral("TurnitinBot"),
        QStringLiteral("TwengaBot"),
        QStringLiteral("updated"),
        QStringLiteral("Urlfilebot"),
        QStringLiteral("Vagabondo"),
        QStringLiteral("VoilaBot"),
        QStringLiteral("voyager"),
        QStringLiteral("VYU2"),
        QStringLiteral("webcollage"),
        QStringLiteral("wf84"),
        QStringLiteral("WomlpeFactory"),
        QStringLiteral("Xaldon_WebSpider"),
        QStringLiteral("yacy"),
        QStringLiteral("YahooSeeker"),
        QStringLiteral("YahooSeeker-Testing"),
        QStringLiteral("YandexBot"),
        QStringLiteral("YandexImages"),
        QStringLiteral("YandexMetrika"),
        QStringLiteral("Yasaklibot"),
        QStringLiteral("Yeti"),
        QStringLiteral("YodaoBot"),
        QStringLiteral("yoogliFetchAgent"),
        QStringLiteral("YoudaoBot"),
        QStringLiteral("Zao"),
        QStringLiteral("Zealbot"),
        QStringLiteral("zspider"),
        QStringLiteral("ZyBorg"),
        QStringLiteral("Huaweisymantecspider"),
        QStringLiteral("AppEngine-Google"),
        QStringLiteral("heartrails"),
        QStringLiteral("Genieo"),
        QStringLiteral("SnapPreviewBot"),
        QStringLiteral("Speedy"),
        QStringLiteral("ThumbShotsBot"),
        QStringLiteral("Site-Shot"),
        // Crawlers that name themselves by a host or domain: a full host name,
        // two domain names, and two domain names with a word.
        QStringLiteral("fetch.crawler.example"),
        QStringLiteral("indexer.example"),
        QStringLiteral("linkcheck.example"),
        QStringLiteral("archive.example-crawler"),
        QStringLiteral("preview.example-bot"),
    };
}

BotMatcherList::BotMatcherList()
    : m_tokenFilter(tokens())
{
    for (const QString& token : tokens()) {
        auto* matcher = new BotMatcher(token);
        m_matchers.append(matcher);
        // The list and the hash hold the same pointer, so a matcher must not be removed from just
        // one of them. Two tokens that differed only in case would share this key, and the later
        // one would replace the earlier.
        m_matchersByName.insert(token.toLower(), matcher);
    }
}

const Matcher& BotMatcherList::find(const QString& userAgent) const
{
    const qsizetype size = userAgent.size();
    qsizetype start = 0;
    // Runs one step past the last character, so that the end of the text closes the last piece as
    // a separator would. In "via Bingbot", 11 characters long, the piece that starts at 4 is
    // looked up when i is 11.
    for (qsizetype i = 0; i <= size; ++i) {
        // The bound has to be tested first, because at() must not be called with i equal to size.
        if (i < size && !isPieceSeparator(userAgent.at(i)))
            continue;
        // The view lets the filter look at the piece without copying it; the copy and the
        // lower-casing below are spent on likely candidates alone. The filter sees the header's
        // own spelling, so it has to accept a token in any case. A wrong yes costs one lookup, but
        // a wrong no would lose the bot.
        if (m_tokenFilter.mayBeKey(QStringView(userAgent).mid(start, i - start))) {
            const QString piece = userAgent.mid(start, i - start).toLower();
            // value() gives null for a piece that is not a key, and the walk then goes on to the
            // next piece.
            if (const BotMatcher* bot = m_matchersByName.value(piece))
                return *bot;
        }
        // Skips the separator itself. Two separators in a row leave a piece of length zero, which
        // equals no token.
        start = i + 1;
    }
    return nullMatcher();
}

const BotMatcher& BotMatcherList::nullMatcher()
{
    // Built at the first call and kept until the program ends, so the reference does not depend on
    // the life of any list.
    static const BotMatcher matcher;
    return matcher;
}

} // namespace user_agent_http_header_parser
