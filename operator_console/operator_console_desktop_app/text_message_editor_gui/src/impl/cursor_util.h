#pragma once

class QTextCursor;

namespace text_message_editor_gui_impl {

// Cursor moves shared by the undo history, the emoticon substitution and the
// editor's word lookup.
class CursorUtil
{
public:
    enum WordBoundsFlag
    {
        MoveStartToWordStart = 1,
        MoveEndToWordEnd = 2,
        ParagraphIsBound = 4,
        ObjectIsDelimiter = 8,
        NoSelection = 16,
    };

    // Anchor at from, position at to.
    static void selectRange(QTextCursor& cursor, int from, int to);
    // Words end at whitespace (paragraph breaks included) and, with
    // ObjectIsDelimiter, at object characters. The start moves back to just
    // after the last delimiter before it (or the document start), the end
    // forward to the first delimiter at or after it (or the document end).
    // With NoSelection the cursor ends without selection at the bound found
    // (the start's, when it moved).
    static void expandToWordBounds(QTextCursor& cursor, int flags);
};

} // namespace text_message_editor_gui_impl
