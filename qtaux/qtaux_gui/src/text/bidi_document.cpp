#include "text/bidi_document.h"

#include "prime/bidi_text.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace {

void replaceCharacter(QTextCursor* cursor, int position, QChar character)
{
    cursor->setPosition(position);
    cursor->setPosition(position + 1, QTextCursor::KeepAnchor);
    // The format of the character replaced, not of the one before it.
    cursor->insertText(QString(character), cursor->charFormat());
}

} // namespace

namespace BidiDocument {

QList<std::pair<int, QChar>> showOverridesAsIsolates(QTextDocument* document)
{
    QList<std::pair<int, QChar>> shown;
    // Positions in the document are those of its plain text.
    const QString text = document->toPlainText();
    if (!BidiText::hasOverrides(text))
        return shown;
    const QString isolates = BidiText::withoutOverrides(text);
    QTextCursor cursor(document);
    // One change for the layout, however many characters.
    cursor.beginEditBlock();
    for (int i = 0; i < int(text.size()); ++i) {
        if (isolates.at(i) == text.at(i))
            continue;
        replaceCharacter(&cursor, i, isolates.at(i));
        shown.append({i, text.at(i)});
    }
    cursor.endEditBlock();
    return shown;
}

void restoreOverrides(QTextDocument* document, const QList<std::pair<int, QChar>>& shown)
{
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const auto& [position, character] : shown)
        replaceCharacter(&cursor, position, character);
    cursor.endEditBlock();
}

} // namespace BidiDocument
