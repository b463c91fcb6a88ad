#pragma once

#include "mbutton/m_button.h"

class ModelEvent;
class QTimer;
class ViewContext;

namespace room_tab_pane_impl {

// The last row of a room tab: "Accept Call" (blinking) while a visitor's call
// waits, "Join Chat" on a monitored chat, hidden on the operator's own
// answered chats. Also accepts a new call by itself where the account allows
// it and the operator chose it.
class AcceptCallButton : public MButton
{
    Q_OBJECT

public:
    AcceptCallButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // Text, tool tip, style and visibility from the room.
    void adjust();
    void handleAutoAcceptCall();

    // Runs adjust() once, 5 s after an automatic acceptance.
    QTimer* readjustTimer() const { return m_readjustTimer; }

private slots:
    void onModelEvent(const ModelEvent& event);
    void onButtonClicked();
    void acceptAutomatically();

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
    QTimer* m_readjustTimer;
};

} // namespace room_tab_pane_impl
