/*
 * Turns a User-Agent header into a UserAgentInfo. parse() shortens and repairs the text once and
 * gives that copy to the matchers. The operating system is looked up independently; for the
 * browser side the bots come first, and the browsers are asked only when no bot was found. Both
 * sides start as unknown and are overwritten on a match. The lists and icons come from shared
 * instances that startPreloading() can prepare early.
 */
#include "user_agent_http_header_parser.h"

#include "impl/icon_context.h"
#include "impl/matcher_lists.h"

#include "prime/string_util.h"

#include <QRegularExpression>
#include <QRunnable>
#include <QThreadPool>

namespace user_agent_http_header_parser {

namespace {
// A visitor controls the header; longer ones are cut so that no rule runs
// over more text than a real browser ever sends.
constexpr qsizetype maxUserAgentLength = 4096;

// One half of the result while parse() collects it.
struct Side
{
    QString name;
    QString version;
    QString text;
    QString iconPath;
    QImage icon;
};

Side unknownSide(const IconContext& context)
{
    return {QString(), QString(), QString(), IconContext::unknownIconPath(),
            context.unknownImage()};
}

bool hasSixtyFourBitMark(const QString& userAgent)
{
    // Case-sensitive on purpose: "WIN64" in capitals is no such mark.
    static const QRegularExpression mark(
        QStringLiteral("x64|WOW64|Win64|IA64|amd64|x86_64|IRIX64"));
    return mark.match(userAgent).hasMatch();
}
} // namespace

UserAgentInfo parse(const QString& fullUserAgent)
{
    const MatcherLists& lists = MatcherLists::instance();
    const IconContext& context = IconContext::instance();
    // The cut may split a surrogate pair, and a visitor may send broken ones.
    const QString userAgent = StringUtil::withValidUtf16(fullUserAgent.left(maxUserAgentLength));

    Side os = unknownSide(context);
    const OsMatcher& osMatcher = lists.osMatchers().find(userAgent);
    if (!osMatcher.isNull()) {
        os.name = osMatcher.name();
        os.version = osMatcher.version(userAgent);
        // Every mark is shown as "x64", even IA64. Version "10.5" becomes "10.5 x64"; an empty
        // version becomes "x64" without a leading blank.
        if (hasSixtyFourBitMark(userAgent)) {
            if (!os.version.isEmpty())
                os.version += QLatin1Char(' ');
            os.version += QStringLiteral("x64");
        }
        os.text = displayText(os.name, os.version);
        os.iconPath = osMatcher.iconPath();
        os.icon = osMatcher.icon();
    }

    Side browser = unknownSide(context);
    // A pointer rather than a reference, because the result may be replaced by one from the
    // browser list.
    const Matcher* browserMatcher = &lists.botMatchers().find(userAgent);
    if (browserMatcher->isNull())
        browserMatcher = &lists.browserMatchers().find(userAgent);
    if (!browserMatcher->isNull()) {
        browser.name = browserMatcher->name();
        browser.version = browserMatcher->version(userAgent);
        browser.text = displayText(browser.name, browser.version);
        browser.iconPath = browserMatcher->iconPath();
        browser.icon = browserMatcher->icon();
    }

    // One recognised side is enough for a filled result; the other keeps its unknown icon.
    if (osMatcher.isNull() && browserMatcher->isNull())
        return UserAgentInfo();
    return UserAgentInfo(browser.name, browser.version, browser.text, browser.iconPath,
                         browser.icon, os.name, os.version, os.text, os.iconPath, os.icon);
}

void startPreloading()
{
    IconContext::instance();
    // QRunnable deletes itself after running by default, so the pool disposes of the task.
    QRunnable* task = QRunnable::create([] { MatcherLists::instance(); });
    QThreadPool::globalInstance()->start(task, 0);
}

QString displayText(const QString& name, const QString& version)
{
    if (version.isEmpty())
        return name;
    return name + QStringLiteral(" (") + version + QLatin1Char(')');
}

} // namespace user_agent_http_header_parser
