/*
 * Paints a text in a strip of fixed height, wrapped to two lines at most. setText keeps the text
 * without line feeds and asks for a repaint; paintEvent then calls displayText, which wraps for
 * the width of that moment, so a resize leaves no stored lines to renew. Measuring and painting
 * both take their font from previewFont, as other metrics would make the lines miss the width.
 */
#include "impl/content_tree_item_widget_text.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "text/plain_tool_tip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace canned_responses_view_impl {

namespace {

constexpr double previewPointSize = 9.0;
constexpr int previewHeight = 44;

} // namespace

ContentTreeItemWidgetText::ContentTreeItemWidgetText(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ContentTreeItemWidgetText::setText(const QString& text)
{
    m_text = text;
    m_text.remove(QLatin1Char('\n'));
    setToolTip(plainToolTip(text));
    update();
}

QFont ContentTreeItemWidgetText::previewFont() const
{
    QFont previewFont = font();
    previewFont.setPointSizeF(previewPointSize);
    return previewFont;
}

QString ContentTreeItemWidgetText::displayText() const
{
    const QFont previewFont = this->previewFont();
    QTextLayout layout(m_text, previewFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> lineLengths;
    layout.beginLayout();
    while (lineLengths.size() < 2) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        lineLengths.append(line.textLength());
    }
    layout.endLayout();

    const QFontMetrics metrics(previewFont);
    if (lineLengths.isEmpty())
        return QString();
    if (lineLengths.size() == 1)
        return metrics.elidedText(m_text.left(lineLengths[0]), Qt::ElideRight, width());
    // The second line's length only tells that there is more: with lengths 12 and 10 in a text of
    // 40 characters, 12 are drawn whole and the other 28 are elided to the width.
    return m_text.left(lineLengths[0]) + QLatin1Char('\n') +
           metrics.elidedText(m_text.mid(lineLengths[0]), Qt::ElideRight, width());
}

QSize ContentTreeItemWidgetText::sizeHint() const
{
    // The width is a token, since the Expanding policy hands out what is free; the Fixed policy
    // makes this height final.
    return QSize(1, DpiInfo(this).scaled(previewHeight));
}

QSize ContentTreeItemWidgetText::minimumSizeHint() const
{
    return sizeHint();
}

void ContentTreeItemWidgetText::paintEvent(QPaintEvent*)
{
    const QString text = displayText();
    if (text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(previewFont());
    // The window's palette, whatever the tree's own says.
    painter.setPen(
        MPalette::forObject(this)->palette().color(QPalette::Current, QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace canned_responses_view_impl
