#include "text_message_pane.h"

#include "impl/text_message_pane_impl.h"

TextMessagePane* TextMessagePane::create(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new text_message_pane_impl::TextMessagePaneImpl(roomId, viewContext, parent);
}

TextMessagePane::TextMessagePane(QWidget* parent)
    : QWidget(parent)
{}
