#include "impl/cursor_util.h"

#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

namespace {

bool isDelimiter(QChar c, int flags)
{
    // U+2029, the paragraph break, counts as whitespace: paragraph ends are
    // bounds whether or not ParagraphIsBound is given.
    if (c.isSpace())
        return true;
    return (flags & CursorUtil::ObjectIsDelimiter) && c == QChar::ObjectReplacementCharacter;
}

} // namespace

void CursorUtil::selectRange(QTextCursor& cursor, int from, int to)
{
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
}

void CursorUtil::expandToWordBounds(QTextCursor& cursor, int flags)
{
    const QTextDocument* document = cursor.document();
    // The last position holds the final paragraph break.
    const int documentEnd = document->characterCount() - 1;
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    if (flags & MoveStartToWordStart) {
        while (start > 0 && !isDelimiter(document->characterAt(start - 1), flags))
            --start;
    }
    if (flags & MoveEndToWordEnd) {
        while (end < documentEnd && !isDelimiter(document->characterAt(end), flags))
            ++end;
    }
    if (flags & NoSelection)
        cursor.setPosition((flags & MoveStartToWordStart) ? start : end);
    else
        selectRange(cursor, start, end);
}

} // namespace text_message_editor_gui_impl
