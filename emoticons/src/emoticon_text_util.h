#pragma once

#include "emoticon_occurrence.h"

#include <QList>
#include <QString>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextFormat;
class QWidget;
struct Emoticon;

// Emoticons inside rich-text documents: one U+FFFC character whose format
// marks it as an emoticon object, points at its Emoticon and remembers the
// text it stands for (the typed code or the emoji). GUI thread only.
class EmoticonTextUtil
{
public:
    static constexpr int ObjectType = 4097;           // QTextFormat::UserObject + 1
    static constexpr int EmoticonProperty = 0x100001; // QTextFormat::UserProperty + 1
    static constexpr int SymbolicTextProperty = 0x100002;

    // Makes the document lay out and paint emoticon objects; widget is the
    // paint device of its layout (may be null). Call before emoticon objects
    // in the document are laid out.
    static void registerTextObject(QTextDocument* document, QWidget* widget);

    // Replaces every emoji of the document by an emoticon object, in one undo
    // step; a document without emoji is not touched.
    static void substituteEmoticons(QTextDocument* document);

    // The selected text with emoticon objects written as their emoji and
    // paragraphs joined by "\n"; other objects are left out. Null without a
    // selection.
    static QString toPlainText(const QTextCursor& cursor);
    // As toPlainText, with emoticon objects written as their symbolic text.
    static QString toSymbolicText(const QTextCursor& cursor);

    // The emoticon objects of the selection.
    static QList<EmoticonOccurrence> findEmoticonObjects(const QTextCursor& cursor);
    // The typed codes (":)") that end within the selection, outside links and
    // within one run of formatting.
    static QList<EmoticonOccurrence> searchEmoticonCodes(const QTextCursor& cursor);
    // The emoji characters of the selection.
    static QList<EmoticonOccurrence> matchEmoticonCodes(const QTextCursor& cursor);

    // Marks the format as an emoticon object; an empty symbolic text becomes the
    // emoticon's first typed code, where it has one.
    static void applyEmoticonFormat(QTextCharFormat& format, const Emoticon* emoticon,
                                    const QString& symbolicText);
    // Replaces the cursor's selection (or inserts at its position) by one
    // emoticon object in the cursor's character format; without an emoticon it
    // does nothing.
    static void insertEmoticonObject(QTextCursor cursor, const Emoticon* emoticon,
                                     const QString& symbolicText);

    // The emoticon of an emoticon object's format; null when it holds none.
    static const Emoticon* emoticonFromFormat(const QTextFormat& format);
};
