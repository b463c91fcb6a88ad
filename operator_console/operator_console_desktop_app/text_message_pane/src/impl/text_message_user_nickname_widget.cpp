/*
 * Measures, wraps and paints the header line of one message with short-lived text layouts.
 * refresh() fetches the text and measures it unwrapped, wrap() derives the shown size from that
 * and the available width, and sizeHint() reports the result to the parent's layout. paintEvent()
 * then lays the text out once more at the stored width. A new font or direction starts again at
 * refresh(), a new width at wrap() if the line is affected.
 */
#include "impl/text_message_user_nickname_widget.h"

#include "impl/text_message_user_nickname_widget_context_menu.h"

#include "palette/m_palette.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace text_message_pane_impl {

namespace {

// Wider than any line: measuring never wraps.
constexpr qreal unboundedLineWidth = 1e6;

} // namespace

TextMessageUserNicknameWidget::TextMessageUserNicknameWidget(qint64 roomId,
                                                             ViewContext* viewContext,
                                                             const TextMessageWidgetData& data,
                                                             QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
{
    refresh();
}

QString TextMessageUserNicknameWidget::text() const
{
    return m_text;
}

// Measuring and painting both go through here, so they use the same font, direction and wrapping
// rules.
QSizeF TextMessageUserNicknameWidget::layOut(QTextLayout* layout, qreal width) const
{
    // A visitor's nickname may hold line breaks: every line is shown, as a
    // plain-text document would show it, so the send time is never lost.
    QString text = m_text;
    // QTextLayout starts a new line at a line separator, but not at a raw line feed.
    text.replace(u'\r', QChar::LineSeparator).replace(u'\n', QChar::LineSeparator);
    QTextOption option;
    option.setTextDirection(layoutDirection());
    // A long nickname without spaces is broken inside the word instead of running past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A layout, unlike a document, does not mirror its alignment by itself.
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    layout->setText(text);
    layout->setFont(font());
    layout->setTextOption(option);
    layout->beginLayout();
    QSizeF size(0, 0);
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, size.height()));
        size =
            QSizeF(std::max(size.width(), line.naturalTextWidth()), size.height() + line.height());
    }
    layout->endLayout();
    return size;
}

void TextMessageUserNicknameWidget::setAvailableWidth(int width)
{
    const bool wasWrapped = m_textSize != m_unwrappedSize;
    m_availableWidth = width;
    // Most lines fit whatever the width: they are not shaped again.
    if (!wasWrapped && m_unwrappedSize.width() <= width)
        return;
    wrap();
}

void TextMessageUserNicknameWidget::refresh()
{
    m_text = m_data.shownHeaderLine();
    // The default size is invalid and stands for an empty text; wrap() and sizeHint() test for it.
    m_unwrappedSize = QSizeF();
    if (!m_text.isEmpty()) {
        QTextLayout layout;
        m_unwrappedSize = layOut(&layout, unboundedLineWidth);
    }
    wrap();
}

void TextMessageUserNicknameWidget::wrap()
{
    m_textSize = m_unwrappedSize;
    // The available width is -1 until setAvailableWidth() is first called, and until then the line
    // stays unwrapped.
    if (m_textSize.isValid() && m_availableWidth >= 0 && m_textSize.width() > m_availableWidth) {
        QTextLayout layout;
        m_textSize = layOut(&layout, m_availableWidth);
    }
    // The parent's layout has to ask for the size hint again, and a repaint is needed even if the
    // size stays the same.
    updateGeometry();
    update();
}

QSize TextMessageUserNicknameWidget::sizeHint() const
{
    if (!m_textSize.isValid())
        return QWidget::sizeHint();
    return QSize(int(std::lround(m_textSize.width())), int(std::lround(m_textSize.height())));
}

QSize TextMessageUserNicknameWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageUserNicknameWidget::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    // As wide as the text: a short line of several sits on the side the
    // writing direction starts from.
    QTextLayout layout;
    layOut(&layout, m_textSize.width());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(MPalette::forObject(this)->palette().color(QPalette::Text));
    layout.draw(&painter, QPointF(0, 0));
}

void TextMessageUserNicknameWidget::changeEvent(QEvent* event)
{
    // Both change how the text is shaped, so the stored sizes no longer hold.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        refresh();
    QWidget::changeEvent(event);
}

void TextMessageUserNicknameWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageUserNicknameWidgetContextMenu(m_roomId, m_viewContext,
                                                              m_data.m_textMessageId, this);
    // A menu without actions is never popped up, so it is disposed of here.
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

} // namespace text_message_pane_impl
