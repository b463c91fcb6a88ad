#include "impl/text_message_user_nickname_widget.h"

#include "impl/text_message_user_nickname_widget_context_menu.h"

#include "palette/m_palette.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace text_message_pane_impl {

namespace {

// Wider than any line: the line stays one line as long as its text.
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
    , m_text(data.headerLine())
{
    refresh();
}

QString TextMessageUserNicknameWidget::text() const
{
    return m_text;
}

void TextMessageUserNicknameWidget::layOut(QTextLayout* layout) const
{
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    // As wide as its text: the line starts at x 0 in either direction.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setText(m_text);
    layout->setFont(font());
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(unboundedLineWidth);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
}

void TextMessageUserNicknameWidget::refresh()
{
    m_textSize = QSize();
    if (!m_text.isEmpty()) {
        QTextLayout layout;
        layOut(&layout);
        const QTextLine line = layout.lineAt(0);
        m_textSize =
            QSize(int(std::lround(line.naturalTextWidth())), int(std::lround(line.height())));
    }
    updateGeometry();
    update();
}

QSize TextMessageUserNicknameWidget::sizeHint() const
{
    return m_textSize.isValid() ? m_textSize : QWidget::sizeHint();
}

QSize TextMessageUserNicknameWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageUserNicknameWidget::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QTextLayout layout;
    layOut(&layout);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(MPalette::forObject(this)->palette().color(QPalette::Text));
    layout.draw(&painter, QPointF(0, 0));
}

void TextMessageUserNicknameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        refresh();
    QWidget::changeEvent(event);
}

void TextMessageUserNicknameWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageUserNicknameWidgetContextMenu(m_roomId, m_viewContext,
                                                              m_data.m_textMessageId, this);
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

} // namespace text_message_pane_impl
