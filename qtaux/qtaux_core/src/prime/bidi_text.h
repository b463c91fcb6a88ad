#pragma once

#include <QString>

// Outside text (names, messages, fields) shown beside the console's own: its
// direction marks must not reach past it. Display only; what is copied,
// saved or sent keeps the text as it came.
class BidiText
{
public:
    // The text in a first-strong isolate, its embeddings and overrides turned
    // into isolates and balanced, so nothing in it reorders what follows.
    static QString isolated(const QString& text);
    // Of the same length, each embedding or override an isolate and each pop
    // a pop of an isolate: the characters keep their own direction, and
    // positions in it are those of the text.
    static QString withoutOverrides(const QString& text);
    static bool hasOverrides(const QString& text);
};
