#pragma once

#include <QList>
#include <QString>
#include <QTextFormat>

class QTextCursor;

namespace text_message_editor_gui_impl {

// A piece of the editor's text with the formats of its object characters
// (U+FFFC), which make them emoticons. The undo history keeps its own copy of
// the document as one of these, because the document no longer holds removed
// text when it reports the change.
class TextWithObjects
{
public:
    struct Object
    {
        qint64 position = 0; // relative to the start of the text
        QTextFormat format;

        bool operator==(const Object& other) const = default;
    };

    static TextWithObjects fromText(const QString& text);
    // One U+FFFC carrying the format.
    static TextWithObjects fromObject(const QTextFormat& format);
    // The selected text, paragraph breaks as U+2029, with the format of each
    // object character in it.
    static TextWithObjects fromSelection(const QTextCursor& cursor);

    const QString& text() const { return m_text; }
    // In ascending position order.
    const QList<Object>& objects() const { return m_objects; }
    int length() const { return int(m_text.size()); }
    bool isEmpty() const { return m_text.isEmpty(); }

    void insert(int position, const TextWithObjects& other);
    void append(const TextWithObjects& other);
    void prepend(const TextWithObjects& other);
    TextWithObjects mid(int position, int length) const;
    void remove(int position, int length);
    // Nothing for length 0: insert instead.
    void replace(int position, int length, const TextWithObjects& other);
    void clear();

    // Replaces the cursor's selection (or inserts at it) by the text, then
    // gives each object character its format back.
    void insertInto(const QTextCursor& cursor) const;

    bool operator==(const TextWithObjects& other) const = default;

private:
    QString m_text;
    QList<Object> m_objects;
};

} // namespace text_message_editor_gui_impl
