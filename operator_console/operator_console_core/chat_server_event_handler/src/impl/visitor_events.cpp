/*
 * Passes visitor events from the server on to the visitor pool: the start and end of a bulk load,
 * one visitor's full state, and a visitor's pages. Arguments are read completely before the pool
 * is touched, so a malformed event is logged and changes nothing. A state update also gets its
 * browser and referrer display data here, either parsed afresh or taken from the visitor already
 * in the pool.
 */
#include "visitor_events.h"

#include "args_iterator.h"
#include "model.h"
#include "referrer_info.h"
#include "user_agent_http_header_parser.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_snapshot.h"
#include "web_page.h"

namespace chat_server_event_handler_impl {

HeaderParserCallCounts& headerParserCallCounts()
{
    static HeaderParserCallCounts counts;
    return counts;
}

void StartVisitorPoolLoadingEvent::execute()
{
    int expectedVisitorCount = 0;
    if (!m_args.getInt(0, &expectedVisitorCount)) {
        logInvalidArgs();
        return;
    }
    m_pModel->visitorPool()->startLoading(expectedVisitorCount);
}

void EndVisitorPoolLoadingEvent::execute()
{
    m_pModel->visitorPool()->finishLoading();
}

void VisitorUpdateEvent::execute()
{
    ArgsIterator iterator(m_args, 0);
    VisitorSnapshot snapshot;
    if (!iterator.next(&snapshot)) {
        logInvalidArgs();
        return;
    }
    // The parsers walk long rule lists: run each once per visitor and header
    // text, and reuse its result (icons included) while the text stays.
    const Visitor* visitor = m_pModel->visitorPool()->findVisitorById(snapshot.visitorId());
    // A visitor not yet in the pool has nothing to reuse, so both texts are parsed. For a known
    // one the two are judged separately: a new referrer with the same user agent raises only the
    // referrer count.
    if (!visitor || visitor->userAgent() != snapshot.userAgent()) {
        ++headerParserCallCounts().userAgent;
        const auto info = user_agent_http_header_parser::parse(snapshot.userAgent());
        snapshot.setUserAgentDisplayInfo(UserAgentDisplayInfo(
            info.browserText(), info.browserIcon(), info.osText(), info.osIcon()));
    } else {
        snapshot.setUserAgentDisplayInfo(visitor->userAgentDisplayInfo());
    }
    if (!visitor || visitor->referrer() != snapshot.referrer()) {
        ++headerParserCallCounts().referrer;
        const auto info = referrer_http_header_parser::parse(snapshot.referrer());
        snapshot.setReferrerDisplayInfo(
            ReferrerDisplayInfo(info.sourceName(), info.icon(), info.searchPhrase()));
    } else {
        snapshot.setReferrerDisplayInfo(visitor->referrerDisplayInfo());
    }
    // This has to come last: the comparisons above need the pool's previous texts, and the
    // snapshot must carry both display infos by now.
    m_pModel->visitorPool()->addOrUpdateVisitor(snapshot);
}

void VisitorNavigationsUpdateEvent::execute()
{
    ArgsIterator iterator(m_args, 0);
    qint64 visitorId = 0;
    QList<WebPage> pages;
    if (!iterator.nextInt64(&visitorId) || !iterator.next(&pages)) {
        logInvalidArgs();
        return;
    }
    m_pModel->visitorPool()->updateVisitorNavigations(visitorId, pages);
}

} // namespace chat_server_event_handler_impl
