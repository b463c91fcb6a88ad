/*
 * Draws a text through a QTextLayout, optionally wrapped, elided or clickable. Changes to the
 * text's shape go through invalidate, which drops the cached hints, heights and lines and asks for
 * new geometry, while colour changes need just a repaint. Size queries that need lines lay them
 * out in a temporary layout; m_layout itself is laid out in paintEvent and reused until
 * m_layoutValid is cleared.
 */
#include "mlabel/m_label.h"

#include "mlabel/mouse_click_watcher.h"

#include "fonts/typography.h"
#include "graphics/color_filter.h"
#include "palette/m_palette.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

const QString ellipsis = QStringLiteral("...");

} // namespace

MLabel::MLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_layout(std::make_unique<QTextLayout>(text, font(), this))
{
    updateEmojiFormats();
    // Colours are looked up while painting, so a palette change needs a repaint and no new layout.
    connect(MPalette::forObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

MLabel::MLabel(QWidget* parent)
    : MLabel(QString(), parent)
{}

MLabel::~MLabel() = default;

QString MLabel::text() const
{
    return m_layout->text();
}

void MLabel::setText(const QString& text)
{
    if (text == m_layout->text())
        return;
    m_layout->setText(text);
    // The formats are computed from m_layout, so they have to follow its new text. The signal
    // comes last, when the cached sizes are already dropped.
    updateEmojiFormats();
    invalidate();
    emit textChanged();
}

void MLabel::clear()
{
    if (!text().isEmpty())
        setText(QString());
}

void MLabel::setTextColor(const QColor& textColor)
{
    if (textColor == m_textColor)
        return;
    m_textColor = textColor;
    update();
}

void MLabel::setContrastLevel(int level)
{
    // Has a visible effect on a label that is not clickable and has no text colour of its own; see
    // paintColor.
    m_contrastLevel = level;
    update();
}

void MLabel::setElided(bool elided)
{
    if (elided == m_elided)
        return;
    m_elided = elided;
    invalidate();
}

void MLabel::setWordWrap(bool wordWrap)
{
    if (wordWrap == m_wordWrap)
        return;
    m_wordWrap = wordWrap;
    invalidate();
}

bool MLabel::hasHeightForWidth() const
{
    return m_wordWrap;
}

void MLabel::setClickable(bool clickable)
{
    if (clickable && !m_clickWatcher) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_MouseTracking, true);
        m_clickWatcher = new MouseClickWatcher(this);
        connect(m_clickWatcher, &MouseClickWatcher::underMouseChanged, this,
                qOverload<>(&QWidget::update));
        connect(m_clickWatcher, &MouseClickWatcher::leftButtonPressedChanged, this,
                qOverload<>(&QWidget::update));
        connect(m_clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &MLabel::clicked);
    } else if (!clickable && m_clickWatcher) {
        setCursor(Qt::ArrowCursor);
        setAttribute(Qt::WA_MouseTracking, false);
        delete m_clickWatcher;
        // The pointer doubles as the record of the clickable state, so it must be null again for a
        // later setClickable(true) to create a new watcher.
        m_clickWatcher = nullptr;
    }
    update();
}

void MLabel::updateEmojiFormats()
{
    m_emojiFormats = Typography::emojiFormatRanges(*m_layout);
}

void MLabel::invalidate()
{
    m_layoutValid = false;
    // An invalid size, like an ellipsis width of 0, means "not computed yet".
    m_sizeHint = QSize(-1, -1);
    m_minimumSizeHint = QSize(-1, -1);
    for (WidthAndHeight& entry : m_heightForWidth)
        entry = WidthAndHeight();
    m_ellipsisWidth = 0;
    updateGeometry();
    update();
}

// Lines advance by the font's line height, whatever their own height.
void MLabel::layOut(QTextLayout& layout, bool wrap, int width) const
{
    layout.setCacheEnabled(true);
    layout.setFormats(m_emojiFormats);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setFlags(QTextOption::AddSpaceForLineAndParagraphSeparators);
    layout.setTextOption(option);

    const int lineHeight = QFontMetrics(layout.font()).height();
    int y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setPosition(QPointF(0, y));
        y += lineHeight;
        // The line is first offered the whole text, to learn its natural width; just a line that
        // is too wide is laid out again at the given width. Without wrapping, or with a width of
        // -1, it stays as it is.
        line.setNumColumns(int(layout.text().size()));
        if (wrap && width > 0 && line.naturalTextWidth() > width)
            line.setLineWidth(width);
    }
    layout.endLayout();
}

int MLabel::oneLineWidth() const
{
    // A layout of its own, so that measuring leaves the lines prepared for painting alone.
    QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
    layOut(layout, false, -1);
    return int(std::ceil(layout.boundingRect().width()));
}

int MLabel::ellipsisWidth() const
{
    if (m_ellipsisWidth == 0)
        m_ellipsisWidth = QFontMetrics(font()).horizontalAdvance(ellipsis);
    return m_ellipsisWidth;
}

QSize MLabel::sizeHint() const
{
    if (!m_sizeHint.isValid()) {
        const int lineHeight = QFontMetrics(font()).height();
        // This is the width without wrapping, even for a wrapping label, whose height for narrower
        // widths comes from heightForWidth.
        m_sizeHint = QSize(text().isEmpty() ? 0 : oneLineWidth(), lineHeight);
    }
    return m_sizeHint;
}

QSize MLabel::minimumSizeHint() const
{
    if (!m_minimumSizeHint.isValid()) {
        const QFontMetrics metrics(font());
        int width = 0;
        if (text().isEmpty()) {
            width = 0;
        } else if (m_elided) {
            // Eliding takes precedence over wrapping here: such a label may shrink until just the
            // ellipsis fits. A wrapping one stops at its widest word.
            width = ellipsisWidth();
        } else if (m_wordWrap) {
            static const QRegularExpression separators(QStringLiteral("\\s|\\W"));
            const QStringList words = text().split(separators, Qt::SkipEmptyParts);
            for (const QString& word : words)
                width = std::max(width, metrics.horizontalAdvance(word));
        } else {
            width = oneLineWidth();
        }
        m_minimumSizeHint = QSize(width, metrics.height());
    }
    return m_minimumSizeHint;
}

int MLabel::heightForWidth(int width) const
{
    const int lineHeight = QFontMetrics(font()).height();
    if (text().isEmpty())
        return lineHeight;
    const auto begin = std::begin(m_heightForWidth);
    const auto end = std::end(m_heightForWidth);
    auto found = std::find_if(begin, end, [width](const WidthAndHeight& entry) {
        // A negative height marks an unused entry.
        return entry.height >= 0 && entry.width == width;
    });
    if (found == end) {
        QTextLayout layout(text(), font(), const_cast<MLabel*>(this));
        layOut(layout, m_wordWrap, width);
        ++m_heightForWidthLayouts;
        // At least one line height, the same as an empty text gets.
        const int height = std::max(int(std::ceil(layout.boundingRect().height())), lineHeight);
        // The least recently used answer gives way.
        found = end - 1;
        *found = WidthAndHeight{width, height};
    }
    // Moves the entry to the front and keeps the order of the rest: with entries A, B, C, a hit on
    // C gives C, A, B. The last entry is thus the one unused for longest, and the answer is at
    // index 0 on both paths.
    std::rotate(begin, found, found + 1);
    return m_heightForWidth[0].height;
}

bool MLabel::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The layout holds its own copy of the font, so it must be given the new one before
        // formats and sizes are derived again.
        m_layout->setFont(font());
        updateEmojiFormats();
        invalidate();
        setMinimumHeight(QFontMetrics(font()).height());
    }
    return QWidget::event(event);
}

void MLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Unwrapped lines do not depend on the width, and eliding is worked out at each paint, so only
    // wrapped text needs new lines.
    if (m_wordWrap && event->oldSize().width() != width()) {
        m_layoutValid = false;
        update();
    }
}

QColor MLabel::paintColor() const
{
    const MPalette* palette = MPalette::forObject(this);
    QColor colour = m_textColor;
    // A colour that was set wins over the palette, but a clickable label still shifts it by hover
    // and press.
    if (!colour.isValid())
        colour = isClickable() ? palette->link() : palette->text(m_contrastLevel);
    if (isClickable()) {
        colour = palette->stateColor(colour, isEnabled(), m_clickWatcher->isUnderMouse(),
                                     m_clickWatcher->isLeftButtonPressed());
    }
    if (!isEnabled()) {
        ColorFilter(0, -100, 0, QColor()).apply(colour);
        // Set last, so a disabled label ends up at alpha 96 of 255, about 38 percent, whatever its
        // colour had before.
        colour.setAlpha(96);
    }
    return colour;
}

void MLabel::paintEvent(QPaintEvent* event)
{
    if (!m_layoutValid) {
        layOut(*m_layout, m_wordWrap, width());
        m_layoutValid = true;
    }
    QPainter painter(this);
    const QColor colour = paintColor();
    painter.setPen(colour);
    QRegion clip = event->region();

    if (m_elided) {
        const int available = std::max(0, width() - ellipsisWidth());
        for (int i = 0; i < m_layout->lineCount(); ++i) {
            const QTextLine line = m_layout->lineAt(i);
            if (line.naturalTextWidth() <= width())
                continue;
            // Finds the left edge of the character lying where the ellipsis would have to start.
            // With a width of 100 and an ellipsis of 12 that point is 88; if the character there
            // begins at 83, the ellipsis is drawn at 83 and columns 83 to 99 are taken out of the
            // clip.
            int cursor = line.xToCursor(available, QTextLine::CursorOnCharacter);
            const int x = int(std::lround(line.cursorToX(&cursor)));
            const int y = int(std::floor(line.y()));
            const int h = int(std::ceil(line.height()));
            clip -= QRect(QPoint(x, y), QPoint(width() - 1, y + h - 1));
            painter.drawText(QPointF(x, y + line.ascent()), ellipsis);
        }
    }
    // Set after the loop, since the clip leaves out the very areas the ellipses were drawn in; it
    // keeps the cut-off text from painting over them.
    painter.setClipRegion(clip);
    m_layout->draw(&painter, QPointF(0, 0), {}, rect());
}
