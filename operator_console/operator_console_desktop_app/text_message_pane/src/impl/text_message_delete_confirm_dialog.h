#pragma once

#include "message_box/m_message_box.h"

class ViewContext;

namespace text_message_pane_impl {

// Asks before one of the operator's own messages is deleted for everybody;
// "Yes" sends the delete command. Disabled while the operator may not delete.
class TextMessageDeleteConfirmDialog : public MMessageBox
{
public:
    TextMessageDeleteConfirmDialog(ViewContext* viewContext, qint64 roomId, qint64 textMessageId,
                                   QWidget* parent);

    QSize sizeHint() const override;

private:
    void updateEnabled();

    ViewContext* m_viewContext;
    qint64 m_roomId;
    qint64 m_textMessageId;
    // A second click before the box is gone sends nothing more.
    bool m_sent = false;
};

} // namespace text_message_pane_impl
