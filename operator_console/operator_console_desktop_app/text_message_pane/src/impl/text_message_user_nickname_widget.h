#pragma once

#include "impl/text_message_widget_data.h"

#include <QWidget>

class QTextLayout;
class ViewContext;

namespace text_message_pane_impl {

// The line above a bubble: the sender's nickname and the send time. A right
// click offers to copy the nickname. The line is shaped when painted and
// only its size is kept: every message has this line, most of them off screen,
// and a text document per line would cost more than the message's own.
class TextMessageUserNicknameWidget : public QWidget
{
public:
    TextMessageUserNicknameWidget(qint64 roomId, ViewContext* viewContext,
                                  const TextMessageWidgetData& data, QWidget* parent);

    QString text() const;
    // The width the line may take: a longer line wraps (the time with it).
    void setAvailableWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    // Lays the text out again at the available width when it does not fit.
    void wrap();
    // The text's lines in the widget's font and writing direction, wrapped
    // and aligned within `width`; returns their size.
    QSizeF layOut(QTextLayout* layout, qreal width) const;

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    QString m_text;
    QSizeF m_unwrappedSize;
    QSizeF m_textSize;
    int m_availableWidth = -1;
};

} // namespace text_message_pane_impl
