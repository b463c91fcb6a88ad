#pragma once

#include <QChar>
#include <QList>

#include <utility>

class QTextDocument;

// Documents that show outside text (messages, tool tips of visitor fields).
namespace BidiDocument {

// The direction overrides and embeddings of the document's text show as
// isolates of the same direction (BidiText::withoutOverrides), so they cannot
// reverse the text that follows them. Gives the positions changed with the
// characters the text had there.
QList<std::pair<int, QChar>> showOverridesAsIsolates(QTextDocument* document);

// Puts back the characters that showOverridesAsIsolates replaced.
void restoreOverrides(QTextDocument* document, const QList<std::pair<int, QChar>>& shown);

} // namespace BidiDocument
