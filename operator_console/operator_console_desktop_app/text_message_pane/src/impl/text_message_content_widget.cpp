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
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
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
    rebuild();
    new MPaletteFollower(this, [this] {
        formatLinks();
        applySelectionColors();
        update();
    });
}

TextMessageContentWidget::~TextMessageContentWidget() = default;

void TextMessageContentWidget::rebuild()
{
    // The new content has other positions.
    m_selections.clear();
    m_textWidth = -1;
    m_document->setTextWidth(-1);
    if (m_data.m_contentKind == TextMessageContentKind::PlainText)
        m_document->setPlainText(m_data.m_text);
    else
        m_document->setHtml(m_data.m_text);
    scaleImagePreviews();
    if (!m_data.m_translatedText.isEmpty()) {
        QTextCursor cursor(m_document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(QLatin1String("<hr/><div>") + HtmlUtil::escape(m_data.m_translatedText) +
                          QLatin1String("</div>"));
    }
    formatLinks();
    EmoticonTextUtil::substituteEmoticons(m_document);
    m_shownOverrides = BidiDocument::showOverridesAsIsolates(m_document);
    relayout();
    m_naturalWidth = m_document->size().width() + 1;
}

QString TextMessageContentWidget::exportedText(const QTextCursor& cursor) const
{
    if (m_shownOverrides.isEmpty())
        return EmoticonTextUtil::toPlainText(cursor);
    // Same length as shown, so the selection's positions hold in the copy.
    const std::unique_ptr<QTextDocument> copy(m_document->clone());
    BidiDocument::restoreOverrides(copy.get(), m_shownOverrides);
    QTextCursor selection(copy.get());
    selection.setPosition(cursor.anchor());
    selection.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    return EmoticonTextUtil::toPlainText(selection);
}

void TextMessageContentWidget::formatLinks()
{
    if (m_document->isEmpty())
        return;
    const QTextCharFormat linkFormat = messageLinkFormat(MPalette::forObject(this));
    if (m_data.m_contentKind == TextMessageContentKind::PlainText) {
        // One tokenizer for every message: building its expressions is the costly part.
        static HrefTokenizer tokenizer;
        const QList<HrefToken> tokens = tokenizer.tokenize(m_document->toPlainText());
        for (const HrefToken& token : tokens) {
            if (token.type() == HrefTokenType::None)
                continue;
            QTextCharFormat format = linkFormat;
            format.setAnchorHref(token.toUrl().toString());
            QTextCursor cursor(m_document);
            cursor.setPosition(token.position());
            cursor.setPosition(token.endPosition(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
        return;
    }
    QList<std::pair<int, int>> anchors;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor())
                anchors.append({fragment.position(), fragment.length()});
        }
    }
    for (const auto& [position, length] : anchors) {
        QTextCursor cursor(m_document);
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

QString TextMessageContentWidget::anchorAt(const QPoint& point) const
{
    if (m_document->isEmpty())
        return QString();
    return m_document->documentLayout()->anchorAt(point);
}

QImage TextMessageContentWidget::imageAt(const QPoint& point) const
{
    if (m_document->isEmpty())
        return QImage();
    const QUrl url(m_document->documentLayout()->imageAt(point), QUrl::TolerantMode);
    if (!url.isValid())
        return QImage();
    return imageOfResource(m_document->resource(QTextDocument::ImageResource, url));
}

QString TextMessageContentWidget::plainText() const
{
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
    if (m_document->isEmpty())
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
    if (m_document->isEmpty())
        return;
    const QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    const int from = layout->hitTest(rect.topLeft(), Qt::FuzzyHit);
    const int to = layout->hitTest(rect.bottomRight(), Qt::FuzzyHit);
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
    return MessageDocumentUtil::sizeHint(m_document, QWidget::sizeHint());
}

QSize TextMessageContentWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageContentWidget::paintEvent(QPaintEvent*)
{
    if (m_document->isEmpty())
        return;
    MessageDocumentUtil::draw(m_document, this, m_selections);
}

void TextMessageContentWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        MessageDocumentUtil::applyTextDirection(m_document, layoutDirection());
    } else if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        rebuild();
    }
    QWidget::changeEvent(event);
}

} // namespace text_message_pane_impl
