#pragma once

#include "maction/m_action.h"

class ModelEvent;
class ViewContext;

namespace text_message_pane_impl {

// An entry for one of the operator's own messages. Its enabled state and
// tool tip follow the operator's permissions while the menu is open.
class MyOperatorTextMessageAction : public MAction
{
public:
    qint64 roomId() const { return m_roomId; }
    qint64 textMessageId() const { return m_textMessageId; }

protected:
    MyOperatorTextMessageAction(const SvgIcon& icon, const QString& text, ViewContext* viewContext,
                                qint64 roomId, qint64 textMessageId, QObject* parent);
    // Run once the derived action is whole, and on every permissions change.
    void watchPermissions();
    virtual void updateState() = 0;

    ViewContext* m_viewContext;
    qint64 m_roomId;
    qint64 m_textMessageId;
};

// "Edit message": makes the message the one the input pane edits. Only the
// three latest own messages of a room the operator talks in, while allowed.
class MyOperatorTextMessageEditAction : public MyOperatorTextMessageAction
{
public:
    MyOperatorTextMessageEditAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId,
                                    QObject* parent);

private:
    void updateState() override;
};

// "Delete this message": asks first, then tells the chat server. Any own
// message, while the operator may delete messages.
class MyOperatorTextMessageDeleteAction : public MyOperatorTextMessageAction
{
public:
    MyOperatorTextMessageDeleteAction(ViewContext* viewContext, qint64 roomId, qint64 textMessageId,
                                      QObject* parent);

private:
    void updateState() override;
};

} // namespace text_message_pane_impl
