#pragma once

#include <QAction>

class ViewContext;

namespace room_actions_impl {

// Lets the operator choose files and asks the main window to send them.
class SendFileToRoomAction : public QAction
{
public:
    SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void updateState();
    void chooseAndSend();

    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace room_actions_impl
