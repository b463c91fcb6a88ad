#pragma once

#include "prime/serial_map.h"

#include <QList>
#include <QString>
#include <QStringList>

// The argument list of a command to the chat server or of an event from it,
// and its argument-string wire form: space-separated plain tokens, and
// ".<length>.<text>" for an empty text or one holding a dot or white space
// that would end a token.
class Args
{
public:
    void add(const QString& arg);
    void addInt64(qint64 value);
    // The nested list travels as one argument holding its argument string.
    void addArgs(const Args& args);

    qsizetype size() const { return m_args.size(); }
    bool isEmpty() const { return m_args.isEmpty(); }

    // Each getter sets the result and returns true on success; an index out of
    // range or a text that does not convert leaves the result untouched.
    bool getString(int index, QString* value) const;
    bool getInt(int index, int* value) const;
    bool getInt64(int index, qint64* value) const;
    bool getBool(int index, bool* value) const;
    bool getFloat(int index, float* value) const;
    // Comma-separated decimal numbers.
    bool getInt64List(int index, QList<qint64>* value) const;
    // A count n at the index, then n key/value pairs; a repeated key keeps its
    // first place and takes the later value. Failures are logged.
    bool getSerialMap(int index, SerialMap<QString, QString>* map) const;

    QString toArgsString() const;
    // On failure the list keeps its previous content.
    bool loadFromArgsString(const QString& argsString);

    // For logs only: the raw arguments, not meant to be read back.
    QString toString() const;

private:
    void append(const QString& arg);
    const QString* argAt(int index) const;
    // A string of the list that may leave it: read arguments are views into
    // the source and must not outlive it.
    QString owned(const QString& arg) const;

    QStringList m_args;
    // The argument string the list was read from. Read arguments point into it
    // instead of holding copies: most of an event's arguments are numbers, read
    // once, and a copy each cost more than the reading.
    QString m_source;
};
