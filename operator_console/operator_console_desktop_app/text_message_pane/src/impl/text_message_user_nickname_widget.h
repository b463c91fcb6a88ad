#pragma once

#include "impl/text_message_widget_data.h"

#include <QWidget>

class QTextDocument;
class ViewContext;

namespace text_message_pane_impl {

// The line above a bubble: the sender's nickname and the send time. A right
// click offers to copy the nickname.
class TextMessageUserNicknameWidget : public QWidget
{
public:
    TextMessageUserNicknameWidget(qint64 roomId, ViewContext* viewContext,
                                  const TextMessageWidgetData& data, QWidget* parent);

    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    QTextDocument* m_document;
};

} // namespace text_message_pane_impl
