#include "impl/text_message_content_widget.h"

#include "impl/message_document_util.h"
#include "impl/scroll_area_viewport_size_watcher.h"
#include "impl/text_message_content_widget_mouse_engine.h"
#include "impl/text_message_content_widget_resources_watcher.h"

#include "emoticon_text_util.h"

#include "html_util/href_tokenizer.h"
#include "html_util/html_util.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "text/bidi_document.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace text_message_pane_impl {

namespace {

QTextCharFormat messageLinkFormat(const MPalette* palette)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setForeground(QBrush(palette->link()));
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    return format;
}

QImage imageOfResource(const QVariant& resource)
{
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return QImage();
}

int roundedHalfAway(double value)
{
    return int(std::lround(value));
}

// From this length on a plain text is laid out in steps.
constexpr qsizetype largeTextLength = 32 * 1024;
// The document lays out a block at a time, so a step takes a block at least:
// longer paragraphs are cut into blocks of this length at most.
constexpr qsizetype blockLengthBound = 4096;
// Nor more lines than this: the layout's cost grows with a block's lines.
constexpr int blockLineBound = 256;
// A large text is built in pieces of about this length, one or more a step.
constexpr qsizetype pieceLength = 16 * 1024;
// A step's time; then the window handles its events again.
constexpr qint64 layoutStepMillis = 8;
// On a block that a cut ended: its paragraph goes on in the next block.
constexpr int paragraphGoesOnProperty = QTextFormat::UserProperty + 0x10;

bool breaksParagraph(QChar c)
{
    // What inserting plain text turns into a block's end (the last two mark
    // frames).
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// Appends the text from `from` on to `document` in blocks of at most the
// bounds, its line breaks within a block as line separators (a block per
// short line would make a text of many lines cost the layout a walk over
// every block for each piece). A full block ends at its last line break, else
// after its last blank, either in the block's second half, else at the bound.
// Stops at the first block's end at least `atLeast` characters on, and
// returns where it stopped; `endsWithCut` says whether a cut ends the last
// block, which the caller then makes.
qsizetype appendBoundedBlocks(QTextDocument* document, const QString& text, qsizetype from,
                              qsizetype atLeast, bool* endsWithCut)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // One change for the layout, not one per block.
    cursor.beginEditBlock();
    QTextBlockFormat goesOn;
    goesOn.setProperty(paragraphGoesOnProperty, true);
    *endsWithCut = false;
    // Where a block may end: its length there, and where the text goes on.
    struct End
    {
        qsizetype length = -1;
        qsizetype next = -1;
    };
    QString block;
    int lines = 0;
    End lastBreak;
    End lastBlank;
    qsizetype i = from;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (breaksParagraph(c)) {
            const bool crlf = c == QLatin1Char('\r') && i + 1 < text.size() &&
                              text.at(i + 1) == QLatin1Char('\n');
            i += crlf ? 2 : 1;
            lastBreak = {block.size(), i};
            block += QChar::LineSeparator;
            ++lines;
        } else {
            ++i;
            block += c;
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
                lastBlank = {block.size(), i};
        }
        if (block.size() < blockLengthBound && lines < blockLineBound)
            continue;
        bool cut = false;
        End end{block.size(), i};
        if (lastBreak.length > blockLengthBound / 2 || lines >= blockLineBound) {
            end = lastBreak;
        } else {
            cut = true;
            if (lastBlank.length > blockLengthBound / 2)
                end = lastBlank;
            else if (block.back().isHighSurrogate() && i < text.size() &&
                     text.at(i).isLowSurrogate())
                end = {end.length - 1, end.next - 1};
        }
        cursor.insertText(block.left(end.length));
        block.clear();
        lines = 0;
        lastBreak = lastBlank = End();
        i = end.next;
        const bool pieceDone = i - from >= atLeast;
        if (cut && pieceDone) {
            *endsWithCut = true;
            break;
        }
        if (cut)
            cursor.setBlockFormat(goesOn);
        // After a line break the next piece takes the empty block.
        cursor.insertBlock(QTextBlockFormat());
        if (pieceDone)
            break;
    }
    cursor.insertText(block);
    cursor.endEditBlock();
    return i;
}

// From `from` to `to`, paragraphs joined by "\n" and cut ones joined again.
QString textJoiningCuts(QTextDocument* document, int from, int to)
{
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int end = std::min(to, block.position() + block.length() - 1);
        QTextCursor part(document);
        part.setPosition(std::max(from, block.position()));
        part.setPosition(end, QTextCursor::KeepAnchor);
        // Line breaks within a block are line separators.
        text += EmoticonTextUtil::toPlainText(part).replace(QChar::LineSeparator, u'\n');
        if (end < to && !block.blockFormat().boolProperty(paragraphGoesOnProperty))
            text += QLatin1Char('\n');
    }
    return text;
}

// The document's layout lays out what is left on timers of its own, in steps
// that grow with the text: the widget takes its own steps instead.
class LayoutTimerBlocker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace

TextMessageContentWidget::TextMessageContentWidget(qint64 roomId, ViewContext* viewContext,
                                                   const TextMessageWidgetData& data,
                                                   QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
    , m_document(new MessageTextDocument(this))
    , m_mouseEngine(new TextMessageContentWidgetMouseEngine(this))
{
    MessageDocumentUtil::prepare(m_document, this);
    // Plain text holds no pictures: no watcher needs to follow its edits.
    if (m_data.m_contentKind == TextMessageContentKind::Html)
        m_resourcesWatcher = new TextMessageContentWidgetResourcesWatcher(this);
    m_firstStepDue = true;
    rebuild();
    new MPaletteFollower(this, [this] {
        // Formatting a large text's links where it is laid out would lay it
        // out again at once.
        if (m_large) {
            rebuild();
            return;
        }
        formatLinks(m_document);
        applySelectionColors();
        update();
    });
}

TextMessageContentWidget::~TextMessageContentWidget() = default;

void TextMessageContentWidget::rebuild()
{
    // The new content has other positions.
    m_selections.clear();
    m_large = m_data.m_contentKind == TextMessageContentKind::PlainText &&
              m_data.m_text.size() >= largeTextLength;
    if (m_large) {
        // Built a piece at a time at the width it has, laid out as it grows.
        m_document->setPlainText(QString());
        m_shownOverrides.clear();
        m_builtLength = 0;
        m_pieceEndedWithCut = false;
        m_translationAppended = m_data.m_translatedText.isEmpty();
        m_naturalWidth = QWIDGETSIZE_MAX;
        relayout();
        return;
    }
    m_textWidth = -1;
    m_document->setTextWidth(-1);
    if (m_data.m_contentKind == TextMessageContentKind::PlainText)
        m_document->setPlainText(m_data.m_text);
    else
        m_document->setHtml(m_data.m_text);
    scaleImagePreviews();
    appendTranslation(m_document);
    formatLinks(m_document);
    EmoticonTextUtil::substituteEmoticons(m_document);
    m_shownOverrides = BidiDocument::showOverridesAsIsolates(m_document);
    relayout();
    m_naturalWidth = m_document->size().width() + 1;
}

void TextMessageContentWidget::appendTranslation(QTextDocument* document) const
{
    if (m_data.m_translatedText.isEmpty())
        return;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(QLatin1String("<hr/><div>") + HtmlUtil::escape(m_data.m_translatedText) +
                      QLatin1String("</div>"));
}

bool TextMessageContentWidget::hasLayout() const
{
    return !m_document->isEmpty() && (!m_large || m_textObjectRegistered);
}

bool TextMessageContentWidget::isBuilt() const
{
    return m_builtLength == m_data.m_text.size() && m_translationAppended;
}

void TextMessageContentWidget::appendPiece()
{
    QTextDocument piece;
    piece.setUndoRedoEnabled(false);
    bool endsWithCut = false;
    qsizetype builtLength = m_builtLength;
    bool translation = false;
    if (m_builtLength < m_data.m_text.size()) {
        builtLength =
            appendBoundedBlocks(&piece, m_data.m_text, m_builtLength, pieceLength, &endsWithCut);
    } else {
        appendTranslation(&piece);
        translation = true;
    }
    formatLinks(&piece);
    EmoticonTextUtil::substituteEmoticons(&piece);
    const QList<std::pair<int, QChar>> overrides = BidiDocument::showOverridesAsIsolates(&piece);

    QTextCursor cursor(m_document);
    cursor.movePosition(QTextCursor::End);
    // One change for the layout: it lays out the piece alone.
    cursor.beginEditBlock();
    if (!translation) {
        // A fragment's first block takes the format of the block it joins.
        if (m_pieceEndedWithCut)
            cursor.insertBlock(piece.begin().blockFormat());
        else
            cursor.setBlockFormat(piece.begin().blockFormat());
    }
    const int start = cursor.position();
    cursor.insertFragment(QTextDocumentFragment(&piece));
    if (endsWithCut) {
        QTextBlockFormat goesOn;
        goesOn.setProperty(paragraphGoesOnProperty, true);
        cursor.mergeBlockFormat(goesOn);
    }
    cursor.endEditBlock();
    for (const auto& [position, character] : overrides)
        m_shownOverrides.append({start + position, character});
    m_builtLength = builtLength;
    m_pieceEndedWithCut = endsWithCut;
    m_translationAppended = m_translationAppended || translation;
}

QString TextMessageContentWidget::exportedText(const QTextCursor& cursor) const
{
    if (m_shownOverrides.isEmpty()) {
        if (m_large)
            return textJoiningCuts(m_document, cursor.selectionStart(), cursor.selectionEnd());
        return EmoticonTextUtil::toPlainText(cursor);
    }
    // Same length as shown, so the selection's positions hold in the copy.
    const std::unique_ptr<QTextDocument> copy(m_document->clone());
    BidiDocument::restoreOverrides(copy.get(), m_shownOverrides);
    if (m_large)
        return textJoiningCuts(copy.get(), cursor.selectionStart(), cursor.selectionEnd());
    QTextCursor selection(copy.get());
    selection.setPosition(cursor.anchor());
    selection.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    return EmoticonTextUtil::toPlainText(selection);
}

void TextMessageContentWidget::formatLinks(QTextDocument* document)
{
    if (document->isEmpty())
        return;
    const QTextCharFormat linkFormat = messageLinkFormat(MPalette::forObject(this));
    if (m_data.m_contentKind == TextMessageContentKind::PlainText) {
        // One tokenizer for every message: building its expressions is the costly part.
        static HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(document->toPlainText());
        for (const HrefToken& token : tokens) {
            if (token.type() == HrefTokenType::None)
                continue;
            QTextCharFormat format = linkFormat;
            format.setAnchorHref(token.toUrl().toString());
            QTextCursor cursor(document);
            cursor.setPosition(token.position());
            cursor.setPosition(token.endPosition(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        return;
    }
    QList<std::pair<int, int>> anchors;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor())
                anchors.append({fragment.position(), fragment.length()});
        }
    }
    for (const auto& [position, length] : anchors) {
        QTextCursor cursor(document);
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(linkFormat);
    }
}

void TextMessageContentWidget::scaleImagePreviews()
{
    if (m_data.m_contentKind != TextMessageContentKind::Html)
        return;
    const QList<QTextFragment> fragments = imageFragments();
    if (fragments.isEmpty())
        return;
    ScrollAreaViewportSizeWatcher* viewport = ScrollAreaViewportSizeWatcher::find(this);
    if (!viewport) {
        viewport = ScrollAreaViewportSizeWatcher::findOrCreate(this);
        connect(viewport, &ScrollAreaViewportSizeWatcher::changed, this,
                &TextMessageContentWidget::relayout);
    }
    const QSize viewportSize = viewport->size();
    const bool limitHeight = viewportSize.isValid() && !viewportSize.isNull();
    const double ratio = devicePixelRatioF();
    // Format changes must not load the pictures again.
    const QSignalBlocker blocker(m_document);
    for (const QTextFragment& fragment : fragments) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QImage image = imageOfResource(m_document->resource(
            QTextDocument::ImageResource, QUrl(format.name(), QUrl::TolerantMode)));
        const int maxHeight =
            limitHeight ? std::min(image.height(), viewportSize.height() / 2) : image.height();
        const int maxWidth = std::min(image.width(), roundedHalfAway(m_textWidth));
        const QSize scaled =
            image.size().scaled(std::max(maxWidth, 0), std::max(maxHeight, 0), Qt::KeepAspectRatio);
        const int width = roundedHalfAway(scaled.width() / ratio);
        const int height = roundedHalfAway(scaled.height() / ratio);
        if (format.hasProperty(QTextFormat::ImageWidth) &&
            format.hasProperty(QTextFormat::ImageHeight) && format.width() == width &&
            format.height() == height)
            continue;
        format.setWidth(width);
        format.setHeight(height);
        QTextCursor cursor(m_document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

void TextMessageContentWidget::setAvailableWidth(double width)
{
    const int offered = roundedHalfAway(width);
    const int desired = roundedHalfAway(m_naturalWidth) + maxImageWidth();
    // A row that only changes its height offers the width again: the lines
    // for it are laid out already.
    if (m_textWidth != -1 && offered == m_offeredWidth && desired == m_desiredWidth)
        return;
    m_offeredWidth = offered;
    m_desiredWidth = desired;
    if (m_textWidth == -1 || offered <= desired || sizeHint().width() != desired) {
        m_textWidth = std::min(desired, offered);
        relayout();
    }
}

void TextMessageContentWidget::relayout()
{
    if (m_large) {
        // From the top again, once a width is offered; the width is set
        // before the layout is made, so that it never lays the text out
        // unwrapped.
        m_nextBlockToLayOut = QTextBlock();
        if (m_textWidth != -1) {
            m_document->setTextWidth(m_textWidth);
            if (!m_textObjectRegistered) {
                EmoticonTextUtil::registerTextObject(m_document, this);
                m_textObjectRegistered = true;
                m_document->documentLayout()->installEventFilter(new LayoutTimerBlocker(this));
            }
            m_nextBlockToLayOut = m_document->begin();
        }
        // A step is due in a later turn (this turn brought the message, or
        // took a step already): the new width waits for it, and the row
        // keeps the height laid out so far until then.
        if (m_firstStepDue || (m_layoutStepper && m_layoutStepper->isActive())) {
            scheduleStep();
            updateGeometry();
            update();
            return;
        }
        m_laidOutHeight = 0;
        takeSteps();
        return;
    }
    // Registering makes the document's layout, which then follows every edit:
    // made once the first content is in place, it lays the text out once.
    if (!m_textObjectRegistered) {
        EmoticonTextUtil::registerTextObject(m_document, this);
        m_textObjectRegistered = true;
    }
    scaleImagePreviews();
    m_document->setTextWidth(m_textWidth);
    // Wrapped lines leave room at their ends: shrink to the longest line. An
    // unwrapped document (while the width is not negotiated) is as wide as
    // that already, and the next offer lays it out anew.
    if (m_textWidth != -1) {
        const double idealWidth = m_document->idealWidth();
        if (std::abs(idealWidth - m_textWidth) > 1e-12 * std::max(std::abs(idealWidth), 1.0))
            m_document->setTextWidth(idealWidth);
    }
    updateGeometry();
    update();
}

void TextMessageContentWidget::takeSteps()
{
    m_firstStepDue = false;
    const bool laysOut = m_textWidth != -1;
    QElapsedTimer step;
    step.start();
    do {
        if (m_nextBlockToLayOut.isValid()) {
            // Lays out every block up to this one.
            m_laidOutHeight = int(std::ceil(
                m_document->documentLayout()->blockBoundingRect(m_nextBlockToLayOut).bottom()));
            m_nextBlockToLayOut = m_nextBlockToLayOut.next();
        } else if (!isBuilt()) {
            appendPiece();
            // Lays out the new piece, all before it being laid out.
            if (laysOut)
                m_laidOutHeight = int(std::ceil(m_document->documentLayout()
                                                    ->blockBoundingRect(m_document->lastBlock())
                                                    .bottom()));
        } else {
            break;
        }
    } while (!step.hasExpired(layoutStepMillis));
    if (!isBuilt() || m_nextBlockToLayOut.isValid())
        scheduleStep();
    updateGeometry();
    update();
}

void TextMessageContentWidget::scheduleStep()
{
    if (!m_layoutStepper) {
        m_layoutStepper = new QTimer(this);
        m_layoutStepper->setSingleShot(true);
        m_layoutStepper->setInterval(0);
        connect(m_layoutStepper, &QTimer::timeout, this, &TextMessageContentWidget::takeSteps);
    }
    m_layoutStepper->start();
}

bool TextMessageContentWidget::isLaidOut() const
{
    return !m_large || (m_textWidth != -1 && isBuilt() && !m_nextBlockToLayOut.isValid());
}

QString TextMessageContentWidget::anchorAt(const QPoint& point) const
{
    if (!hasLayout())
        return QString();
    return m_document->documentLayout()->anchorAt(point);
}

QImage TextMessageContentWidget::imageAt(const QPoint& point) const
{
    if (!hasLayout())
        return QImage();
    const QUrl url(m_document->documentLayout()->imageAt(point), QUrl::TolerantMode);
    if (!url.isValid())
        return QImage();
    return imageOfResource(m_document->resource(QTextDocument::ImageResource, url));
}

QString TextMessageContentWidget::plainText() const
{
    if (m_large && !isBuilt()) {
        // Copied before it is all in: the whole text, as a document of it
        // gives it back (emoticons and overrides come back as they came).
        QTextDocument whole;
        whole.setPlainText(m_data.m_text);
        appendTranslation(&whole);
        QTextCursor cursor(&whole);
        cursor.select(QTextCursor::Document);
        return EmoticonTextUtil::toPlainText(cursor);
    }
    if (m_document->isEmpty())
        return QString();
    QTextCursor cursor(m_document);
    cursor.select(QTextCursor::Document);
    return exportedText(cursor);
}

void TextMessageContentWidget::clearSelection()
{
    // Every mouse move clears the messages outside the selection: those
    // without one need no repaint.
    if (m_selections.isEmpty())
        return;
    m_selections.clear();
    update();
}

void TextMessageContentWidget::selectAt(const QPoint& point, QTextCursor::SelectionType type)
{
    m_selections.clear();
    if (!hasLayout())
        return;
    const int position = m_document->documentLayout()->hitTest(point, Qt::FuzzyHit);
    if (position == -1) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    cursor.select(type);
    setSelection(cursor);
}

void TextMessageContentWidget::selectInRect(const QRect& rect)
{
    m_selections.clear();
    if (!hasLayout())
        return;
    const QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    const int from = layout->hitTest(rect.topLeft(), Qt::FuzzyHit);
    // Taken to its end while a large text is still laid out: the end then
    // follows the text as the rest comes in.
    const int to = !isLaidOut() && rect.bottom() >= height() - 1
                       ? m_document->characterCount() - 1
                       : layout->hitTest(rect.bottomRight(), Qt::FuzzyHit);
    if (from == -1 || to == -1) {
        update();
        return;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setSelection(cursor);
}

void TextMessageContentWidget::setSelection(const QTextCursor& cursor)
{
    QAbstractTextDocumentLayout::Selection selection;
    selection.cursor = cursor;
    m_selections.append(selection);
    applySelectionColors();
    update();
}

void TextMessageContentWidget::applySelectionColors()
{
    if (m_selections.isEmpty())
        return;
    const QBrush background(MPalette::forObject(this)->accentTranslucent());
    for (QAbstractTextDocumentLayout::Selection& selection : m_selections)
        selection.format.setBackground(background);
}

QString TextMessageContentWidget::selectedText() const
{
    QString text;
    for (const QAbstractTextDocumentLayout::Selection& selection : m_selections)
        text += exportedText(selection.cursor);
    return text;
}

QList<QTextFragment> TextMessageContentWidget::imageFragments() const
{
    QList<QTextFragment> fragments;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                fragments.append(fragment);
        }
    }
    return fragments;
}

int TextMessageContentWidget::maxImageWidth() const
{
    if (m_document->isEmpty() || m_data.m_contentKind == TextMessageContentKind::PlainText)
        return 0;
    int widest = 0;
    for (const QTextFragment& fragment : imageFragments()) {
        const QUrl url(fragment.charFormat().toImageFormat().name(), QUrl::TolerantMode);
        const QImage image =
            imageOfResource(m_document->resource(QTextDocument::ImageResource, url));
        widest = std::max(widest, image.width());
    }
    return widest;
}

QSize TextMessageContentWidget::sizeHint() const
{
    if (!isLaidOut())
        return QSize(std::max(roundedHalfAway(m_textWidth), 0), m_laidOutHeight);
    return MessageDocumentUtil::sizeHint(m_document, QWidget::sizeHint());
}

QSize TextMessageContentWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageContentWidget::paintEvent(QPaintEvent* event)
{
    if (!hasLayout())
        return;
    MessageDocumentUtil::draw(m_document, this, event->rect(), m_selections);
}

void TextMessageContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        MessageDocumentUtil::applyTextDirection(m_document, layoutDirection());
        // The whole text is to be laid out anew: in steps, as for a new
        // width, not at once on the next size asked.
        if (m_large)
            relayout();
    } else if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        rebuild();
    }
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
