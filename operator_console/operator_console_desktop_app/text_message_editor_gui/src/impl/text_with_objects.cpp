/*
 * Keeps a string and a sorted list of object formats in step through every edit. Each list entry
 * belongs to one U+FFFC in the string, so an edit that moves or drops characters has to move or
 * drop entries too. fromSelection reads such a piece out of a document, and insertInto writes one
 * back.
 */
#include "impl/text_with_objects.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace text_message_editor_gui_impl {

// Attaches no formats, even if the text contains U+FFFC.
TextWithObjects TextWithObjects::fromText(const QString& text)
{
    TextWithObjects result;
    result.m_text = text;
    return result;
}

TextWithObjects TextWithObjects::fromObject(const QTextFormat& format)
{
    TextWithObjects result;
    result.m_text = QString(QChar::ObjectReplacementCharacter);
    result.m_objects.append({0, format});
    return result;
}

TextWithObjects TextWithObjects::fromSelection(const QTextCursor& cursor)
{
    TextWithObjects result;
    result.m_text = cursor.selectedText();
    const int start = cursor.selectionStart();
    // A second cursor does the probing, so the caller's cursor and its selection stay as they are.
    QTextCursor probe(cursor.document());
    for (int k = 0; k < result.m_text.size(); ++k) {
        if (result.m_text.at(k) != QChar::ObjectReplacementCharacter)
            continue;
        // A cursor just after a character reports that character's format.
        probe.setPosition(start + k + 1);
        // Positions are stored relative to the selection. For a selection starting at 5 with an
        // object as its second character, k is 1 and the probe stands at 7.
        result.m_objects.append({k, probe.charFormat()});
    }
    return result;
}

// Objects at or after the position move right by the inserted length. With objects at 2 and 5,
// inserting three characters at 2 moves them to 5 and 8.
void TextWithObjects::insert(int position, const TextWithObjects& other)
{
    if (other.isEmpty())
        return;
    const auto firstAfter =
        std::lower_bound(m_objects.begin(), m_objects.end(), qint64(position),
                         [](const Object& object, qint64 at) { return object.position < at; });
    const qsizetype index = firstAfter - m_objects.begin();
    for (qsizetype i = index; i < m_objects.size(); ++i)
        m_objects[i].position += other.length();
    // The new entries go in just before the shifted ones, which keeps the list in the ascending
    // order that lower_bound relies on.
    for (qsizetype k = 0; k < other.m_objects.size(); ++k) {
        const Object& object = other.m_objects.at(k);
        m_objects.insert(index + k, {position + object.position, object.format});
    }
    m_text.insert(position, other.m_text);
}

void TextWithObjects::append(const TextWithObjects& other)
{
    insert(length(), other);
}

void TextWithObjects::prepend(const TextWithObjects& other)
{
    insert(0, other);
}

// Kept objects are rebased to the new start: mid(2, 3) keeps those at 2 to 4 and stores them as 0
// to 2. The end is computed in 64 bits so that a large length cannot overflow.
TextWithObjects TextWithObjects::mid(int position, int length) const
{
    TextWithObjects result;
    result.m_text = m_text.mid(position, length);
    for (const Object& object : m_objects) {
        if (object.position >= position && object.position < qint64(position) + length)
            result.m_objects.append({object.position - position, object.format});
    }
    return result;
}

// Objects inside the range are dropped and later ones move left. remove(2, 3) leaves an object at
// 1, drops those at 2 to 4 and moves one at 6 to 3.
void TextWithObjects::remove(int position, int length)
{
    if (length <= 0)
        return;
    const qint64 end = qint64(position) + length;
    QList<Object> kept;
    for (const Object& object : std::as_const(m_objects)) {
        if (object.position < position)
            kept.append(object);
        else if (object.position >= end)
            kept.append({object.position - length, object.format});
    }
    m_objects = kept;
    m_text.remove(position, length);
}

void TextWithObjects::replace(int position, int length, const TextWithObjects& other)
{
    if (length <= 0)
        return;
    if (other.isEmpty()) {
        remove(position, length);
        return;
    }
    remove(position, length);
    insert(position, other);
}

void TextWithObjects::clear()
{
    m_text.clear();
    m_objects.clear();
}

void TextWithObjects::insertInto(const QTextCursor& cursor) const
{
    QTextCursor editor(cursor);
    // Read before the insertion, which replaces the selection; the object positions below count
    // from here.
    const int start = editor.selectionStart();
    // Typed-in text next to an emoticon would otherwise take its object type.
    QTextCharFormat plain = editor.charFormat();
    plain.setObjectType(QTextFormat::NoObject);
    if (m_text.isEmpty()) {
        editor.removeSelectedText();
        return;
    }
    // Everything goes in with the plain format first. The loop then selects each object character
    // by itself and restores its format, so neighbouring text is not turned into an object.
    editor.insertText(m_text, plain);
    for (const Object& object : m_objects) {
        const int at = start + int(object.position);
        editor.setPosition(at);
        editor.setPosition(at + 1, QTextCursor::KeepAnchor);
        editor.setCharFormat(object.format.toCharFormat());
    }
}

} // namespace text_message_editor_gui_impl
