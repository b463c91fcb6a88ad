#pragma once

#include "message_box/m_message_box.h"

#include <QPointer>

class Controller;
class MButton;
class QLabel;
class QLineEdit;
class ViewContext;

namespace room_actions_impl {

// Asks before the visitor's address is blocked, with a comment for the
// blocked entry. Blocking leaves the room first and then shows the request's
// progress over the window.
class BlockVisitorByIPConfirmationMessageBox : public MMessageBox
{
    Q_OBJECT

public:
    BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext, qint64 roomId,
                                           const QString& ipAddress);
    // With another controller than the context's.
    BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext, qint64 roomId,
                                           const QString& ipAddress, Controller* controller);

    QLabel* addressLabel() const { return m_addressLabel; }
    QLineEdit* commentEdit() const { return m_commentEdit; }
    MButton* blockButton() const { return m_blockButton; }
    MButton* cancelButton() const { return m_cancelButton; }

private:
    void block();
    void updateEnabled();

    ViewContext* m_viewContext;
    qint64 m_roomId;
    QString m_ipAddress;
    QPointer<Controller> m_controller;
    QLabel* m_addressLabel;
    QLineEdit* m_commentEdit;
    MButton* m_blockButton;
    MButton* m_cancelButton;
};

} // namespace room_actions_impl
