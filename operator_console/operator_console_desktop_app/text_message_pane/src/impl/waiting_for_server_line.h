#pragma once

#include <QWidget>

class MLabel;
class QTimer;
class ViewContext;

namespace text_message_pane_impl {

// The line under a room's messages while texts the operator sent to it have
// waited for the chat server longer than a moment: without it a text that
// left the editor shows nowhere until it arrives, and the operator types it
// again.
class WaitingForServerLine : public QWidget
{
    Q_OBJECT

public:
    // How long a text waits before the line tells of it.
    static constexpr qint64 showAfterMillis = 2000;

    WaitingForServerLine(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    qint64 roomId() const { return m_roomId; }
    MLabel* label() const { return m_label; }
    QTimer* timer() const { return m_timer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTimeout();

private:
    void adjust();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    MLabel* m_label;
    // Due when the oldest text still too young to count comes of age.
    QTimer* m_timer;
};

} // namespace text_message_pane_impl
