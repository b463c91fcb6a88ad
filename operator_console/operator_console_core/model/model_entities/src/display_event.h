#pragma once

#include "display_event_type.h"

#include <QString>

// One notice of the events view. Ids come from one counter for the whole
// process, so they stay unique across profiles.
class DisplayEvent
{
public:
    DisplayEvent() = default;
    // Takes the next id and the current time.
    DisplayEvent(const QString& text, DisplayEventType type);

    bool isNull() const { return m_isNull; }
    qint64 id() const { return m_id; }
    const QString& text() const { return m_text; }
    DisplayEventType type() const { return m_type; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }

private:
    bool m_isNull = true;
    qint64 m_id = 0;
    QString m_text;
    DisplayEventType m_type = DisplayEventType::Info;
    qint64 m_createdUtcMillis = 0;
};
