/*
 * Finds the emoticon codes a change touched and swaps them for objects, or objects for their text,
 * as an undoable command. substituteEmoticonsInChange first only plans, reading the document and
 * listing the replacements with the positions found before anything moves. The command then
 * carries out the list in ascending order, on the undo stack's text copy and on the document
 * alike. With symbolic emoticons the plan follows the on and off switches in the text; otherwise
 * it looks just at the words around the change.
 */
#include "impl/emoticons_substitute_undo_command.h"

#include "emoticon_text_util.h"
#include "impl/cursor_util.h"
#include "impl/text_with_objects.h"
#include "impl/undo_stack.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace text_message_editor_gui_impl {

namespace {

// "/smile" or "/nosmile" between whitespace, object characters or paragraph
// ends; the match holds the delimiters it found. Two switches may share the
// blank between them, so the searches below let matches overlap by one.
const QRegularExpression& switchExpression()
{
    // Matched against one paragraph's text at a time, so ^ and $ stand for paragraph ends. A
    // search from a later offset does not make ^ match there, so "x/smile" is no switch even when
    // the search starts at the slash.
    static const QRegularExpression expression(
        QStringLiteral("(?:^|\\s|%1)(?:/nosmile|/smile)(?:\\s|%1|$)")
            .arg(QChar(QChar::ObjectReplacementCharacter)));
    return expression;
}

// A default one means that no switch was found. Start and end are document positions and take in
// the delimiters matched on either side.
struct Switch
{
    bool isValid = false;
    int start = 0;
    int end = 0;
    bool isOn = false;
};

Switch switchOf(const QRegularExpressionMatch& match, int blockPosition)
{
    // Match offsets count from the paragraph's start: " /smile " found at 4 in a paragraph at 20
    // covers 24 to 32. The test for "/smile" tells the two apart because "/nosmile" has "no" after
    // its slash and so does not contain it.
    return {true, blockPosition + int(match.capturedStart()),
            blockPosition + int(match.capturedEnd()),
            match.captured().contains(QLatin1String("/smile"))};
}

// The last switch that starts before the position.
Switch switchBefore(const QTextDocument* document, int position)
{
    // Paragraphs are walked backwards, but each is scanned forwards, so the last match kept is the
    // one nearest the position.
    for (QTextBlock block = document->findBlock(position); block.isValid();
         block = block.previous()) {
        Switch last;
        const QString text = block.text();
        // The search resumes one character after the match's start, not at its end. In "/nosmile
        // /smile" the first match covers 0 to 9, blank included; resuming at 9 would miss the
        // second switch, which starts with that blank at 8.
        for (QRegularExpressionMatch match = switchExpression().match(text); match.hasMatch();
             match = switchExpression().match(text, match.capturedStart() + 1)) {
            const Switch found = switchOf(match, block.position());
            if (found.start >= position)
                break;
            last = found;
        }
        if (last.isValid)
            return last;
    }
    return {};
}

// The first switch that starts at or after the position, or one character
// before it: a switch whose leading blank ends the previous one.
Switch switchFrom(const QTextDocument* document, int position)
{
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        // For position 9 in the first paragraph the search starts at 8, on the blank that may be
        // shared. In later paragraphs the difference is negative and the search starts at 0.
        const int offset = std::max(0, position - block.position() - 1);
        const QRegularExpressionMatch match = switchExpression().match(block.text(), offset);
        if (match.hasMatch())
            return switchOf(match, block.position());
    }
    return {};
}

void plan(QList<EmoticonSubstitution>& substitutions, const QList<EmoticonOccurrence>& found,
          bool toObject)
{
    for (const EmoticonOccurrence& occurrence : found)
        substitutions.append({occurrence.position, occurrence.text, occurrence.format, toObject});
}

QList<EmoticonSubstitution> switchAwareSubstitutions(QTextDocument* document, int from, int to)
{
    QList<EmoticonSubstitution> substitutions;
    const int documentEnd = document->characterCount() - 1;
    const Switch before = switchBefore(document, from);
    // Substitution is on until a switch says otherwise.
    bool isOn = !before.isValid || before.isOn;
    // A switch typed or removed in the change alters the state of the text up to the next switch,
    // so the walk runs on past the change to that one, or to the document's end.
    const Switch stop = switchFrom(document, to);
    const int stopStart = stop.isValid ? stop.start : documentEnd;

    QTextCursor cursor(document);
    cursor.setPosition(from);
    // Going back to the word's start lets a code typed in several changes be seen whole: when ")"
    // follows an earlier ":", the change itself holds only the ")".
    CursorUtil::expandToWordBounds(cursor, CursorUtil::NoSelection | CursorUtil::ObjectIsDelimiter |
                                               CursorUtil::ParagraphIsBound |
                                               CursorUtil::MoveStartToWordStart);
    int segmentStart = cursor.position();
    for (;;) {
        // Each round handles the text up to the next switch under the current state. For a pasted
        // "a /nosmile :)" the first segment is 0 to 1 and on; the switch covers 1 to 11, so the
        // second is 11 to 13 and off, and the code there stays text.
        const Switch next = switchFrom(document, segmentStart);
        // An adjacent switch starts one character before the segment.
        CursorUtil::selectRange(cursor, segmentStart,
                                std::max(segmentStart, next.isValid ? next.start : documentEnd));
        if (isOn)
            plan(substitutions, EmoticonTextUtil::searchEmoticonCodes(cursor), true);
        else
            plan(substitutions, EmoticonTextUtil::findEmoticonObjects(cursor), false);
        if (!next.isValid || next.start >= stopStart)
            break;
        segmentStart = next.end;
        isOn = next.isOn;
    }
    return substitutions;
}

// Both ends grow to word bounds, so the words at the edges of the change are matched in full.
// Objects are not turned back into text here.
QList<EmoticonSubstitution> wordSubstitutions(QTextDocument* document, int from, int to)
{
    QList<EmoticonSubstitution> substitutions;
    QTextCursor cursor(document);
    CursorUtil::selectRange(cursor, from, to);
    CursorUtil::expandToWordBounds(
        cursor, CursorUtil::ObjectIsDelimiter | CursorUtil::ParagraphIsBound |
                    CursorUtil::MoveStartToWordStart | CursorUtil::MoveEndToWordEnd);
    plan(substitutions, EmoticonTextUtil::matchEmoticonCodes(cursor), true);
    return substitutions;
}

// Replaces the document range by the text, with what the copy needs.
void exchange(UndoStack* undoStack, int position, int length, const TextWithObjects& wanted)
{
    // Copy and document get the same replacement at the same position; if one were left out, later
    // positions would no longer agree between them.
    undoStack->text().replace(position, length, wanted);
    QTextCursor cursor(undoStack->document());
    CursorUtil::selectRange(cursor, position, position + length);
    wanted.insertInto(cursor);
}

} // namespace

EmoticonsSubstituteUndoCommand*
EmoticonsSubstituteUndoCommand::substituteEmoticonsInChange(UndoStack* undoStack, int from, int to,
                                                            UndoCommandBase* parent)
{
    QTextDocument* document = undoStack->document();
    if (document->isEmpty())
        return nullptr;
    const QList<EmoticonSubstitution> substitutions =
        undoStack->isSymbolicEmoticonsUsed() ? switchAwareSubstitutions(document, from, to)
                                             : wordSubstitutions(document, from, to);
    // Null keeps a command that does nothing from becoming a child of the change.
    if (substitutions.isEmpty())
        return nullptr;
    return new EmoticonsSubstituteUndoCommand(undoStack, substitutions, parent);
}

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(
    UndoStack* undoStack, const QList<EmoticonSubstitution>& substitutions, UndoCommandBase* parent)
    : UndoCommandBase(undoStack, EmoticonsSubstitute, parent)
    , m_substitutions(substitutions)
{}

UndoCommandBase* EmoticonsSubstituteUndoCommand::clone() const
{
    return new EmoticonsSubstituteUndoCommand(*this);
}

void EmoticonsSubstituteUndoCommand::redoChange()
{
    applySubstitutions(true);
}

void EmoticonsSubstituteUndoCommand::undoChange()
{
    applySubstitutions(false);
}

void EmoticonsSubstituteUndoCommand::applySubstitutions(bool forward)
{
    // Forward, each replacement moves the ones after it; back, in the same
    // order, each reverted one puts the next back where it was found.
    int shift = 0;
    for (const EmoticonSubstitution& substitution : std::as_const(m_substitutions)) {
        const int position = substitution.m_position + shift;
        const int textLength = int(substitution.text.size());
        const TextWithObjects object = TextWithObjects::fromObject(substitution.format);
        const TextWithObjects text = TextWithObjects::fromText(substitution.text);
        // Undo reverses the direction planned: a code that became an object turns back into text,
        // and an object that became text is made an object again. An object takes one character,
        // hence the length of 1 below.
        const bool makeObject = substitution.toObject == forward;
        if (makeObject)
            exchange(m_undoStack, position, textLength, object);
        else
            exchange(m_undoStack, position, 1, text);
        // For ":) :)" the codes were found at 0 and 3. Forward, the first shrinks from 2
        // characters to 1, so the shift is -1 and the second is replaced at 2. Back, the first
        // regains its 2 characters and the second is again at 3, so no shift is needed.
        if (forward)
            shift += makeObject ? 1 - textLength : textLength - 1;
    }
}

} // namespace text_message_editor_gui_impl
