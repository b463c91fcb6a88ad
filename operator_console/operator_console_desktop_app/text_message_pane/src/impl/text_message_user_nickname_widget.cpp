#include "impl/text_message_user_nickname_widget.h"

#include "impl/text_message_user_nickname_widget_context_menu.h"

#include "impl/message_document_util.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QTextDocument>

namespace text_message_pane_impl {

TextMessageUserNicknameWidget::TextMessageUserNicknameWidget(qint64 roomId,
                                                             ViewContext* viewContext,
                                                             const TextMessageWidgetData& data,
                                                             QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_data(data)
    , m_document(new QTextDocument(this))
{
    MessageDocumentUtil::prepare(m_document, this);
    refresh();
}

QString TextMessageUserNicknameWidget::text() const
{
    return m_document->toPlainText();
}

void TextMessageUserNicknameWidget::refresh()
{
    m_document->setTextWidth(-1);
    m_document->setPlainText(m_data.headerLine());
    m_document->setTextWidth(m_document->idealWidth());
    updateGeometry();
}

QSize TextMessageUserNicknameWidget::sizeHint() const
{
    return MessageDocumentUtil::sizeHint(m_document, QWidget::sizeHint());
}

QSize TextMessageUserNicknameWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TextMessageUserNicknameWidget::paintEvent(QPaintEvent*)
{
    MessageDocumentUtil::draw(m_document, this);
}

void TextMessageUserNicknameWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        MessageDocumentUtil::applyTextDirection(m_document, layoutDirection());
    } else if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        refresh();
    }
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
