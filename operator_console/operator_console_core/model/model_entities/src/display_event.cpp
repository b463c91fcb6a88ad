#include "display_event.h"

#include "time/clock.h"

namespace {

// Display events are made on the GUI thread only.
qint64 g_nextDisplayEventId = 1;

} // namespace

DisplayEvent::DisplayEvent(const QString& text, DisplayEventType type)
    : m_isNull(false)
    , m_id(g_nextDisplayEventId++)
    , m_text(text)
    , m_type(type)
    , m_createdUtcMillis(Clock::currentMSecsSinceEpoch())
{}
