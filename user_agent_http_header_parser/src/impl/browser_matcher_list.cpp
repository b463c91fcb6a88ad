/*
 * Holds the browser rules and finds the one that fits a header. The constructor adds the browsers
 * that have a class of their own and then the generic rows, each with a name, a pattern and an
 * optional exclusion. find takes the common Mozilla tokens out of the header, asks the base list
 * for a match in what is left, and falls back to an empty matcher. Some patterns overlap, so one
 * header can fit several rows. Exclusions settle part of these cases, and rows should not be moved
 * without checking which others fit the same headers.
 */
#include "impl/browser_matcher_list.h"

#include "impl/android_browser_matcher.h"
#include "impl/chrome_matcher.h"
#include "impl/chromium_web_view_matcher.h"
#include "impl/mobile_chrome_matcher.h"
#include "impl/mobile_msie_matcher.h"
#include "impl/mobile_safari_matcher.h"
#include "impl/msie_matcher.h"
#include "impl/obigo_matcher.h"
#include "impl/opera_matcher.h"
#include "impl/opera_mini_matcher.h"
#include "impl/opera_mobile_matcher.h"
#include "impl/qq_browser_matcher.h"
#include "impl/safari_matcher.h"
#include "impl/vivaldi_matcher.h"

#include <QRegularExpression>

namespace user_agent_http_header_parser {

namespace {
// Names for two empty arguments, so that a row in the long table shows which slot is left out.
const QString noExclusion;
// Every generic rule reads its version with its own pattern.
const QString extracted;
} // namespace

BrowserMatcherList::BrowserMatcherList()
{
    add(new ChromiumWebViewMatcher);
    add(new ObigoMatcher);
    add(new OperaMiniMatcher);
    add(new OperaMobileMatcher);
    add(new QQBrowserMatcher);
    add(new SafariMatcher);
    add(new VivaldiMatcher);
    add(new MobileMSIEMatcher);
    // Fits a header with "android" unless it names a browser from this matcher's own exclusion. A
    // browser added below that runs on Android belongs in that exclusion too, or its headers fit
    // both rules.
    add(new AndroidBrowserMatcher);
    add(new ChromeMatcher);
    add(new MSIEMatcher);
    add(new MobileChromeMatcher);
    add(new MobileSafariMatcher);
    add(new OperaMatcher);

    // The digit is part of the pattern, so a header with "Mobile DuckDuckGo/7" does not fit this
    // row.
    addRule(QStringLiteral("Mobile DuckDuckGo"), QStringLiteral("Mobile DuckDuckGo/5"), noExclusion,
            extracted);
    addRule(QStringLiteral("360 Browser"), QStringLiteral("360\\s?browser"), noExclusion,
            extracted);
    addRule(QStringLiteral("AOL"), QStringLiteral("aol"), noExclusion, extracted);
    addRule(QStringLiteral("Amazon Silk"), QStringLiteral("silk"), noExclusion, extracted);
    addRule(QStringLiteral("Amaya"), QStringLiteral("amaya"), noExclusion, extracted);
    addRule(QStringLiteral("America Online Browser"),
            QStringLiteral("america\\s*online\\s*browser"), noExclusion, extracted);
    addRule(QStringLiteral("Amiga Voyager"), QStringLiteral("amiga\\s*voyager"), noExclusion,
            extracted);
    addRule(QStringLiteral("Arora"), QStringLiteral("arora"), noExclusion, extracted);
    addRule(QStringLiteral("Avant Browser"), QStringLiteral("avant\\s*browser"), noExclusion,
            extracted);
    // The optional letter covers both "baidubrowser" and "bidubrowser". The UC Browser row
    // excludes the second spelling.
    addRule(QStringLiteral("Baidu Browser"), QStringLiteral("ba?idubrowser"), noExclusion,
            extracted);
    addRule(QStringLiteral("Beonex"), QStringLiteral("beonex"), noExclusion, extracted);
    addRule(QStringLiteral("Bolt"), QStringLiteral("bolt"), noExclusion, extracted);
    addRule(QStringLiteral("BonEcho"), QStringLiteral("bonecho"), noExclusion, extracted);
    addRule(QStringLiteral("Bsalsa"), QStringLiteral("(embeddedwb|bsalsa)"), noExclusion,
            extracted);
    addRule(QStringLiteral("Camino"), QStringLiteral("(camino|chimera)"), noExclusion, extracted);
    addRule(QStringLiteral("Cheshire"), QStringLiteral("cheshire"), noExclusion, extracted);
    addRule(QStringLiteral("Chromium"), QStringLiteral("chromium"), noExclusion, extracted);
    addRule(QStringLiteral("CoBrowser"), QStringLiteral("cobrowser|quillmere"), noExclusion,
            extracted);
    addRule(QStringLiteral("CometBird"), QStringLiteral("cometbird"), noExclusion, extracted);
    // One character of any kind, or none, may stand between the words: "comodo_dragon", "comodo
    // dragon" and "comododragon" all fit.
    addRule(QStringLiteral("Comodo Dragon"), QStringLiteral("comodo.{0,1}dragon"), noExclusion,
            extracted);
    addRule(QStringLiteral("CoolNovo"), QStringLiteral("(coolnovo|chromeplus)"), noExclusion,
            extracted);
    addRule(QStringLiteral("Crazy Browser"), QStringLiteral("crazy\\s*browser"), noExclusion,
            extracted);
    addRule(QStringLiteral("Dillo"), QStringLiteral("dillo"), noExclusion, extracted);
    addRule(QStringLiteral("Dolphin"), QStringLiteral("(dolphin|dolfin)"), noExclusion, extracted);
    // The pattern "links" further down is part of this word, so an ELinks header fits both rows;
    // keep this one ahead.
    addRule(QStringLiteral("ELinks"), QStringLiteral("elinks"), noExclusion, extracted);
    addRule(QStringLiteral("Enigma Browser"), QStringLiteral("enigma"), noExclusion, extracted);
    addRule(QStringLiteral("Epic"), QStringLiteral("epic"), noExclusion, extracted);
    addRule(QStringLiteral("Epiphany"), QStringLiteral("epiphany"), noExclusion, extracted);
    addRule(QStringLiteral("Fennec"), QStringLiteral("fennec"), noExclusion, extracted);
    addRule(QStringLiteral("Firebird"), QStringLiteral("firebird"), noExclusion, extracted);
    addRule(QStringLiteral("Flock"), QStringLiteral("flock"), noExclusion, extracted);
    addRule(QStringLiteral("Galeon"), QStringLiteral("galeon"), noExclusion, extracted);
    addRule(QStringLiteral("GoogleEarth"), QStringLiteral("googleearth"), noExclusion, extracted);
    addRule(QStringLiteral("GreenBrowser"), QStringLiteral("greenbrowser"), noExclusion, extracted);
    // Wants one more character after the name, and not an "r". Without that, the "ibrowse" inside
    // "miuibrowser" would fit here as well.
    addRule(QStringLiteral("IBrowse"), QStringLiteral("ibrowse[^r]"), noExclusion, extracted);
    addRule(QStringLiteral("ICab"), QStringLiteral("icab"), noExclusion, extracted);
    addRule(QStringLiteral("IceCat"), QStringLiteral("icecat"), noExclusion, extracted);
    addRule(QStringLiteral("IceDragon"), QStringLiteral("icedragon"), noExclusion, extracted);
    addRule(QStringLiteral("Iceape"), QStringLiteral("iceape"), noExclusion, extracted);
    addRule(QStringLiteral("Iceweasel"), QStringLiteral("iceweasel"), noExclusion, extracted);
    addRule(QStringLiteral("Iris"), QStringLiteral("iris"), noExclusion, extracted);
    addRule(QStringLiteral("Iron"), QStringLiteral("iron"), noExclusion, extracted);
    addRule(QStringLiteral("K-Meleon"), QStringLiteral("K.{0,1}Meleon"), noExclusion, extracted);
    addRule(QStringLiteral("K-Ninja"), QStringLiteral("K.{0,1}Ninja"), noExclusion, extracted);
    addRule(QStringLiteral("Kazehakase"), QStringLiteral("kazehakase"), noExclusion, extracted);
    addRule(QStringLiteral("Konqueror"), QStringLiteral("konqueror"), noExclusion, extracted);
    addRule(QStringLiteral("Links"), QStringLiteral("links"), noExclusion, extracted);
    // The last two letters of this name also fit the "nx" of the NetFront row below, so keep this
    // row ahead of it.
    addRule(QStringLiteral("Lynx"), QStringLiteral("lynx"), noExclusion, extracted);
    addRule(QStringLiteral("Maxthon"), QStringLiteral("maxthon"), noExclusion, extracted);
    addRule(QStringLiteral("Microb"), QStringLiteral("microb"), noExclusion, extracted);
    // Takes both spellings of the token, as in "Edge/18" and "Edg/120". The exclusion leaves
    // headers with "Mobile" to other rows, such as the next one.
    addRule(QStringLiteral("Microsoft Edge"), QStringLiteral("(Edge|Edg)"),
            QStringLiteral("Mobile"), extracted);
    // Needs "Mobile" before "Edge" with at least one character between them, as in "Mobile
    // Safari/537.36 Edge/15". The first plus sign repeats just the letter "e".
    addRule(QStringLiteral("Microsoft Edge Mobile"), QStringLiteral("Mobile+.+Edge"), noExclusion,
            extracted);
    addRule(QStringLiteral("Midori"), QStringLiteral("midori"), noExclusion, extracted);
    addRule(QStringLiteral("Minefield"), QStringLiteral("Minefield"), noExclusion, extracted);
    addRule(QStringLiteral("MIUI Browser"), QStringLiteral("miuibrowser"), noExclusion, extracted);
    addRule(QStringLiteral("Mosaic"), QStringLiteral("mosaic"), noExclusion, extracted);
    // Relies on find having removed "Mozilla/5.0" and "Mozilla/4.0". What still fits is a header
    // with another number, such as "Mozilla/3.0"; without the removal this row would fit nearly
    // every browser.
    addRule(QStringLiteral("Mozilla"), QStringLiteral("mozilla"), noExclusion, extracted);
    addRule(QStringLiteral("Multizilla"), QStringLiteral("multizilla"), noExclusion, extracted);
    addRule(QStringLiteral("MZ Browser"), QStringLiteral("mzbrowser"), noExclusion, extracted);
    addRule(QStringLiteral("NetFront"), QStringLiteral("netfront|lifebrowser|nx"), noExclusion,
            extracted);
    addRule(QStringLiteral("NetNewsWire"), QStringLiteral("netnewswire"), noExclusion, extracted);
    addRule(QStringLiteral("Netscape Navigator"), QStringLiteral("(netscape|navigator)"),
            noExclusion, extracted);
    addRule(QStringLiteral("Nichrome"), QStringLiteral("nichrome"), noExclusion, extracted);
    // The third alternative is the name of the system, so a SymbianOS header fits this row even
    // when it names no browser.
    addRule(QStringLiteral("Nokia Browser"),
            QStringLiteral("(nokia\\s*browser|browserng|SymbianOS)"), noExclusion, extracted);
    addRule(QStringLiteral("OmniWeb"), QStringLiteral("omniweb"), noExclusion, extracted);
    addRule(QStringLiteral("Oppo Browser"), QStringLiteral("oppobrowser"), noExclusion, extracted);
    addRule(QStringLiteral("Ovi Browser"), QStringLiteral("ovi.{0,1}browser"), noExclusion,
            extracted);
    addRule(QStringLiteral("Palemoon"), QStringLiteral("Palemoon"), noExclusion, extracted);
    addRule(QStringLiteral("PhantomJS"), QStringLiteral("phantomjs"), noExclusion, extracted);
    addRule(QStringLiteral("Phoenix"), QStringLiteral("phoenix"), noExclusion, extracted);
    addRule(QStringLiteral("Polaris"), QStringLiteral("polaris"), noExclusion, extracted);
    addRule(QStringLiteral("Puffin"), QStringLiteral("puffin"), noExclusion, extracted);
    addRule(QStringLiteral("QtTestBrowser"), QStringLiteral("qttestbrowser"), noExclusion,
            extracted);
    addRule(QStringLiteral("Quark"), QStringLiteral("quark"), noExclusion, extracted);
    addRule(QStringLiteral("Rekonq"), QStringLiteral("rekonq"), noExclusion, extracted);
    addRule(QStringLiteral("RockMelt"), QStringLiteral("rockmelt"), noExclusion, extracted);
    addRule(QStringLiteral("Sailfish Browser"), QStringLiteral("sailfish\\s?browser"), noExclusion,
            extracted);
    addRule(QStringLiteral("Samsung Browser"), QStringLiteral("samsung(\\s)?browser"), noExclusion,
            extracted);
    addRule(QStringLiteral("SeaMonkey"), QStringLiteral("seamonkey"), noExclusion, extracted);
    addRule(QStringLiteral("Shiira"), QStringLiteral("shiiraInfo"), noExclusion, extracted);
    // Fits the letters "se", one whitespace character and a word, as in "SE 2.X".
    addRule(QStringLiteral("Sogou Explorer"), QStringLiteral("se\\s[\\w.]+"), noExclusion,
            extracted);
    addRule(QStringLiteral("Sogou Mobile Browser"), QStringLiteral("sogoumobilebrowser"),
            noExclusion, extracted);
    addRule(QStringLiteral("Surf"), QStringLiteral("surf"), noExclusion, extracted);
    addRule(QStringLiteral("HbbTV Browser"), QStringLiteral("hbbtv"), noExclusion, extracted);
    addRule(QStringLiteral("Tao Browser"), QStringLiteral("tao.{0,1}browser"), noExclusion,
            extracted);
    // Spans everything from the system's name to a closing bracket followed by "version". "Tizen
    // 2.3) AppleWebKit/538.1 (KHTML, like Gecko) Version/2.3" fits, because each character between
    // is in the set. A character outside it, such as a hyphen, breaks the run.
    addRule(QStringLiteral("Tizen Browser"),
            QStringLiteral("tizen[\\s\\d\\.;\\w)\\/(,]+\\)\\sversion"), noExclusion, extracted);
    addRule(QStringLiteral("Thunderbird"), QStringLiteral("thunderbird"), noExclusion, extracted);
    // The "c" is optional, so the pattern also finds "ubrowser" inside "bidubrowser". The
    // exclusion keeps such headers for the Baidu row.
    addRule(QStringLiteral("UC Browser"), QStringLiteral("(uc?\\s*browser|ucweb)"),
            QStringLiteral("bidubrowser"), extracted);
    addRule(QStringLiteral("Vivo Browser"), QStringLiteral("vivobrowser"), noExclusion, extracted);
    addRule(QStringLiteral("WebOS Browser"), QStringLiteral("hpwos|webos"), noExclusion, extracted);
    addRule(QStringLiteral("WebPositive"), QStringLiteral("webpositiveInfo"), noExclusion,
            extracted);
    addRule(QStringLiteral("Yandex Browser"), QStringLiteral("ya\\s*browser"), noExclusion,
            extracted);
    // Fits in two ways: either name with "safari" somewhere after it, or "blackberry" directly
    // followed by a digit, as in "BlackBerry9700". "BlackBerry 9700", with a space, needs the
    // "safari".
    addRule(QStringLiteral("Blackberry Browser"),
            QStringLiteral("blackberry.*safari|playbook.*safari|blackberry[\\d]+"), noExclusion,
            extracted);
    // Many browsers built on the same engine carry a Firefox token beside their own name. The
    // exclusion leaves them to their own rows: "Firefox/60.0 SeaMonkey/2.53" does not fit here. A
    // new row for such a browser needs its name in this list too.
    addRule(
        QStringLiteral("Firefox"),
        QStringLiteral("(firefox|namoroka|granparadiso|shiretoko|fxios)"),
        QStringLiteral("beonex|OviBrowser|Navigator|Flock|Epiphany|BonEcho|Cheshire|Camino|Chimera|"
                       "CometBird|Fennec|firebird|Galeon|Iceape|Iceweasel|Avant.{0,1}Browser|"
                       "Kazehakase|K.{0,1}Meleon|K.{0,1}Ninja|Microb|Minefield|Multizilla|Palemoon|"
                       "Phoenix|SeaMonkey|IceCat|Thunderbird|Epic|IceDragon|Opera"),
        extracted);
    addRule(QStringLiteral("Espial"), QStringLiteral("espial"), noExclusion, extracted);
    addRule(QStringLiteral("LG Browser"), QStringLiteral("lg\\sbrowser"), noExclusion, extracted);
    // Asks for "tv" in the same run of word characters and hyphens, so "iTunes-AppleTV/4.1" fits
    // and a desktop "iTunes/12.0" does not.
    addRule(QStringLiteral("iTunes"), QStringLiteral("itunes[\\w-]*tv"), noExclusion, extracted);
    // Catches programs that embed the engine without naming a browser. A header with
    // "AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148" fits, while one that also has a
    // Safari or Version token is left to other rows.
    addRule(QStringLiteral("Webkit Based Browser"), QStringLiteral("(applewebkit)"),
            QStringLiteral("safari|version"), extracted);
    addRule(QStringLiteral("WeChat"), QStringLiteral("micromessenger"), noExclusion, extracted);
}

// The name also decides the icon path inside BrowserMatcher, so renaming a row changes which icon
// it points to.
void BrowserMatcherList::addRule(const QString& name, const QString& pattern,
                                 const QString& excludePattern, const QString& version)
{
    add(new BrowserMatcher(name, pattern, excludePattern, version));
}

const Matcher& BrowserMatcherList::find(const QString& userAgent) const
{
    // The dots match any character, as the tokens were always matched.
    static const QRegularExpression mozillaTokens(QStringLiteral("Mozilla/5.0|Mozilla/4.0"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // Works on a copy, since the caller's header is const. All occurrences are dropped and the
    // rest keeps its spacing: "Mozilla/5.0 (X11) Firefox/115.0" becomes " (X11) Firefox/115.0". A
    // header made of these tokens alone leaves nothing for the Mozilla row to fit.
    QString withoutMozilla = userAgent;
    withoutMozilla.remove(mozillaTokens);
    const BrowserMatcher* matcher = firstMatching(withoutMozilla);
    // The search reports a miss as a null pointer, which is turned into the empty matcher here
    // because find returns a reference.
    return matcher ? *matcher : nullMatcher();
}

const BrowserMatcher& BrowserMatcherList::nullMatcher()
{
    // One instance serves all misses and lives until the program ends, so it may outlast the list
    // that returned it.
    static const BrowserMatcher matcher;
    return matcher;
}

} // namespace user_agent_http_header_parser
