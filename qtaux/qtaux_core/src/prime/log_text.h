#pragma once

#include <QMessageLogContext>
#include <QString>

namespace LogText {

// Printed forms that carry what visitors typed or sent can be long; a log line
// takes at most this many UTF-16 units of one.
constexpr qsizetype maxPrintedFormLength = 2048;

// The text itself when short enough, else its first units (never half a
// surrogate pair) followed by "...".
QString cut(const QString& printedForm);

// Hands a finished text to the message handler as a debug line, with the
// context qDebug() gives it. Lines written for every server event use it:
// QDebug's text stream per line cost more than the rest of the event's work.
void debugLine(const QMessageLogContext& context, const QString& text);

// Whether the default category lets debug lines through; when it does not,
// QM_DEBUG_LINE builds no text at all.
bool isDebugLineEnabled();

} // namespace LogText

// A debug line at the caller's file, line and function, as qDebug() << text.
// `text` is evaluated only when the line can be written.
#define QM_DEBUG_LINE(text)                                                                        \
    do {                                                                                           \
        if (LogText::isDebugLineEnabled())                                                         \
            LogText::debugLine(QMessageLogContext(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE,          \
                                                  QT_MESSAGELOG_FUNC, "default"),                  \
                               (text));                                                            \
    } while (false)
