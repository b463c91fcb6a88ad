#pragma once

#include <QString>

// One remembered network failure, as the offline page lists them.
struct NetworkLogRecord
{
    QString m_text;
    qint64 m_time = 0; // milliseconds since 1970-01-01 00:00 UTC
};
