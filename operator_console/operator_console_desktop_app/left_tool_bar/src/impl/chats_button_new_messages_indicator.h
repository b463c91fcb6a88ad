#pragma once

#include <QImage>
#include <QWidget>

class ViewContext;

namespace left_tool_bar_impl {

// The orange badge with the number of new messages in the rooms the operator
// talks in; draws nothing while there are none.
class ChatsButtonNewMessagesIndicator : public QWidget
{
    Q_OBJECT

public:
    ChatsButtonNewMessagesIndicator(ViewContext* viewContext, QWidget* chatsButton);

    qint64 count() const { return m_count; }
    const QImage& image() const { return m_image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 countNewMessages() const;
    void recount();
    void updateImage();

    ViewContext* m_viewContext;
    QImage m_image;
    qint64 m_count = 0;
};

} // namespace left_tool_bar_impl
