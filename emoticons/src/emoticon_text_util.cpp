/*
 * Turns emoji in a QTextDocument into inline objects and exports such objects as text again. An
 * object is a single U+FFFC character whose format carries the emoticon pointer and a symbolic
 * text; applyEmoticonFormat writes both, and the export and findEmoticonObjects read them back.
 * matchEmoticonCodes finds emoji with the prefix tree and feeds substituteEmoticons, while
 * searchEmoticonCodes finds typed codes with the regular expression and only reports them. For the
 * objects to be drawn, registerTextObject must have been called for the document's layout.
 */
#include "emoticon_text_util.h"

#include "emoticon.h"
#include "emoticon_codes_regex.h"
#include "emoticon_list.h"
#include "emoticon_prefix_tree.h"
#include "impl/emoticon_text_object.h"
#include "prime/string_util.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <functional>

// Stops the build if the constants move from their places in the ranges Qt reserves for
// user-defined objects and properties.
static_assert(EmoticonTextUtil::ObjectType == QTextFormat::UserObject + 1);
static_assert(EmoticonTextUtil::EmoticonProperty == QTextFormat::UserProperty + 1);
static_assert(EmoticonTextUtil::SymbolicTextProperty == QTextFormat::UserProperty + 2);

namespace {

constexpr QChar objectReplacement = QChar::ObjectReplacementCharacter;

// One handler serves every document: it keeps no state, and a handler per
// registration would pile up for the whole run.
emoticons_impl::EmoticonTextObject* sharedTextObject()
{
    // The application owns the handler. When it deletes the handler, the QPointer turns null, so a
    // later application in the same process gets a new handler instead of a dangling pointer.
    static QPointer<emoticons_impl::EmoticonTextObject> handler;
    if (!handler)
        handler = new emoticons_impl::EmoticonTextObject(QCoreApplication::instance());
    return handler;
}

bool isEmoticonObject(const QTextFormat& format)
{
    return format.objectType() == EmoticonTextUtil::ObjectType;
}

// Walks the selected text; for each U+FFFC it hands over the index in the text
// and the format of that character, found with a second cursor.
void forEachObject(const QTextCursor& cursor, const QString& text,
                   const std::function<void(qsizetype, const QTextCharFormat&)>& visit)
{
    // selectedText has one unit for each document position, block ends included, so start plus an
    // index in the text is a document position.
    const int start = cursor.selectionStart();
    QTextCursor probe(cursor.document());
    for (qsizetype i = text.indexOf(objectReplacement); i >= 0;
         i = text.indexOf(objectReplacement, i + 1)) {
        // A cursor's charFormat describes the character before it, so the probe goes one past the
        // object: with a selection from 10 and an object at index 4 it stands at 15.
        probe.setPosition(start + int(i) + 1);
        visit(i, probe.charFormat());
    }
}

// Copies the text between objects in stretches and puts the symbolic text or the emoji in place of
// each object. For "ab", an object and "c", the callback at index 2 adds "ab" and the replacement
// and sets copied to 3; the last step adds "c".
QString exportText(const QTextCursor& cursor, bool symbolic)
{
    if (!cursor.hasSelection())
        return QString();
    QString text = cursor.selectedText();
    // selectedText marks block ends with U+2029. Swapping one unit for one unit keeps the indices
    // in step with the document, which forEachObject relies on.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    forEachObject(cursor, text, [&](qsizetype i, const QTextCharFormat& format) {
        result += QStringView(text).mid(copied, i - copied);
        copied = i + 1;
        // copied has already moved past the character, so any other inline object, such as an
        // image, is left out of the result.
        if (!isEmoticonObject(format))
            return;
        if (symbolic) {
            result += format.stringProperty(EmoticonTextUtil::SymbolicTextProperty);
        } else if (const Emoticon* emoticon = EmoticonTextUtil::emoticonFromFormat(format)) {
            result += emoticon->unicode;
        }
    });
    result += QStringView(text).mid(copied);
    return result;
}

// The block's formatting runs, walked alongside matches that come in
// ascending order, so a block with many codes costs one pass over its runs.
class FormatRunWalker
{
public:
    explicit FormatRunWalker(const QTextBlock& block)
        : m_ranges(block.textFormats())
    {}

    // True when one run holds the whole match [start, end) (block-relative) and
    // that run carries no link property at all.
    bool coveredByOneRunOutsideLinks(int start, int end)
    {
        // Skips runs that end at or before the match: with runs [0,3) and [3,6), a match at 3
        // skips the first. m_next does not go back, so calls must come with ascending starts and
        // each block needs its own walker.
        while (m_next < m_ranges.size() &&
               m_ranges.at(m_next).start + m_ranges.at(m_next).length <= start)
            ++m_next;
        if (m_next >= m_ranges.size())
            return false;
        const QTextLayout::FormatRange& range = m_ranges.at(m_next);
        // A code split between two runs, such as one with only its second character bold, is
        // refused. hasProperty asks whether the property exists, so a run where it is set to false
        // is refused too.
        return range.start <= start && range.start + range.length >= end &&
               !range.format.hasProperty(QTextFormat::IsAnchor);
    }

private:
    QList<QTextLayout::FormatRange> m_ranges;
    qsizetype m_next = 0;
};

} // namespace

void EmoticonTextUtil::registerTextObject(QTextDocument* document, QWidget* widget)
{
    if (!document)
        return;
    // The paint device and the handler belong to the layout, so a document given another layout
    // must be registered again.
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(widget);
    layout->registerHandler(ObjectType, sharedTextObject());
}

void EmoticonTextUtil::substituteEmoticons(QTextDocument* document)
{
    if (!document)
        return;
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    // This finds emoji only; typed codes such as ":)" stay as text.
    const QList<EmoticonOccurrence> occurrences = matchEmoticonCodes(all);
    if (occurrences.isEmpty())
        return;
    QTextCursor edit(document);
    // The edit block belongs to the document, so it also covers the edits made through the other
    // cursors below and makes them one undo step.
    edit.beginEditBlock();
    // Back to front: each replacement shortens the document, which leaves the
    // positions before it valid.
    for (auto it = occurrences.crbegin(); it != occurrences.crend(); ++it) {
        QTextCursor cursor(document);
        cursor.setPosition(it->position);
        // Selects the whole emoji, which the insertion then replaces: one of two units at position
        // 5 is selected from 5 to 7 and becomes one character.
        cursor.setPosition(it->position + int(it->text.size()), QTextCursor::KeepAnchor);
        insertEmoticonObject(cursor, it->emoticon, it->text);
    }
    edit.endEditBlock();
}

QString EmoticonTextUtil::toPlainText(const QTextCursor& cursor)
{
    return exportText(cursor, false);
}

QString EmoticonTextUtil::toSymbolicText(const QTextCursor& cursor)
{
    return exportText(cursor, true);
}

QList<EmoticonOccurrence> EmoticonTextUtil::findEmoticonObjects(const QTextCursor& cursor)
{
    QList<EmoticonOccurrence> occurrences;
    if (!cursor.hasSelection())
        return occurrences;
    const int start = cursor.selectionStart();
    forEachObject(cursor, cursor.selectedText(), [&](qsizetype i, const QTextCharFormat& format) {
        // The object type alone decides, so an occurrence can have a null emoticon when its format
        // lacks the pointer.
        if (isEmoticonObject(format))
            occurrences.append({emoticonFromFormat(format), start + int(i),
                                format.stringProperty(SymbolicTextProperty), format});
    });
    return occurrences;
}

QList<EmoticonOccurrence> EmoticonTextUtil::searchEmoticonCodes(const QTextCursor& cursor)
{
    QList<EmoticonOccurrence> occurrences;
    // Must come before the length check below, because the shortest length is known only once the
    // pattern is built.
    const QRegularExpression& codes = emoticonCodesRegex();
    // A null cursor has no document to ask for.
    if (cursor.isNull() ||
        qAbs(cursor.position() - cursor.anchor()) < emoticonCodesShortestLength())
        return occurrences;
    QTextDocument* document = cursor.document();
    const int end = cursor.selectionEnd();
    int from = cursor.selectionStart();
    QTextCursor probe(document);
    // Block by block, each block's text taken once: a code never spans two
    // blocks, and a match that ends after the selection ends the search.
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= end;
         block = block.next()) {
        const int blockPosition = block.position();
        // A broken surrogate pair would make the expression find nothing in the block.
        const QString text = StringUtil::withValidUtf16(block.text());
        FormatRunWalker runs(block);
        // The offset is relative to the block: with a block at 100 and a selection from 103 it is
        // 3. For later blocks it is 0, since from is moved to the start of the next block.
        QRegularExpressionMatchIterator matches = codes.globalMatch(text, from - blockPosition);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Offsets in the cleaned text are used as document positions, so withValidUtf16 has to
            // keep the length of the text.
            const int matchStart = blockPosition + int(match.capturedStart());
            const int matchEnd = blockPosition + int(match.capturedEnd());
            if (matchEnd > end)
                return occurrences;
            if (!runs.coveredByOneRunOutsideLinks(int(match.capturedStart()),
                                                  int(match.capturedEnd())))
                continue;
            const QString matched = match.captured(0);
            // The match gives only the text, so the emoticon is looked up by it; among emoticons
            // sharing a code, the first in legacy order wins.
            const Emoticon* emoticon = EmoticonList::instance()->emoticonByCode(matched);
            if (!emoticon)
                continue;
            probe.setPosition(matchStart);
            probe.setPosition(matchEnd, QTextCursor::KeepAnchor);
            // The probe stands at the end of the match, so this is the format of its last
            // character. It holds for the whole match, which the check above has shown to lie in
            // one run.
            QTextCharFormat format = probe.charFormat();
            applyEmoticonFormat(format, emoticon, matched);
            occurrences.append({emoticon, matchStart, matched, format});
        }
        from = blockPosition + block.length();
    }
    return occurrences;
}

// Looks for emoji, not typed codes. Unlike searchEmoticonCodes it also accepts matches inside
// links and matches that cross formatting runs.
QList<EmoticonOccurrence> EmoticonTextUtil::matchEmoticonCodes(const QTextCursor& cursor)
{
    QList<EmoticonOccurrence> occurrences;
    if (!cursor.hasSelection())
        return occurrences;
    const QString text = cursor.selectedText();
    const int start = cursor.selectionStart();
    const EmoticonPrefixTree& tree = EmoticonPrefixTree::instance();
    QTextCursor probe(cursor.document());
    // A miss advances by one unit and a hit by its full length, so matches do not overlap.
    for (qsizetype i = 0; i < text.size();) {
        const EmoticonPrefixTree::Match match = tree.match(text, i);
        if (!match.emoticon) {
            ++i;
            continue;
        }
        probe.setPosition(start + int(i));
        probe.setPosition(start + int(i) + match.length, QTextCursor::KeepAnchor);
        QTextCharFormat format = probe.charFormat();
        applyEmoticonFormat(format, match.emoticon, match.emoticon->unicode);
        occurrences.append({match.emoticon, start + int(i), match.emoticon->unicode, format});
        i += match.length;
    }
    return occurrences;
}

void EmoticonTextUtil::applyEmoticonFormat(QTextCharFormat& format, const Emoticon* emoticon,
                                           const QString& symbolicText)
{
    // An empty text falls back to the first typed code. It stays empty when the emoticon is null
    // or has no codes, and toSymbolicText then writes nothing for the object.
    QString symbolic = symbolicText;
    if (symbolic.isEmpty() && emoticon && !emoticon->legacy.codes.isEmpty())
        symbolic = emoticon->legacy.codes.first();
    // Only these properties are overwritten; font, colour and the rest of the passed format stay
    // as they were.
    format.setObjectType(ObjectType);
    format.setProperty(EmoticonProperty, QVariant::fromValue(emoticon));
    format.setProperty(SymbolicTextProperty, symbolic);
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
}

void EmoticonTextUtil::insertEmoticonObject(QTextCursor cursor, const Emoticon* emoticon,
                                            const QString& symbolicText)
{
    if (!emoticon)
        return;
    // Starts from the format at the cursor, so the object keeps the font of the text around it.
    QTextCharFormat format = cursor.charFormat();
    applyEmoticonFormat(format, emoticon, symbolicText);
    // insertText replaces a selection if there is one, which is how substituteEmoticons swaps an
    // emoji for its object.
    cursor.insertText(QString(objectReplacement), format);
}

const Emoticon* EmoticonTextUtil::emoticonFromFormat(const QTextFormat& format)
{
    const QVariant value = format.property(EmoticonProperty);
    // A format without the property gives an invalid variant, which fails this exact type check
    // and so yields null.
    if (value.metaType() != QMetaType::fromType<const Emoticon*>())
        return nullptr;
    return value.value<const Emoticon*>();
}
