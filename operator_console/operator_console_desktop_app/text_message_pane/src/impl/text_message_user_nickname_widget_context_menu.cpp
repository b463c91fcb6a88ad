/*
 * Fills the nickname line's menu from the message's record, looked up by room and message id, with
 * a title and an action that puts the nickname on the clipboard.
 */
#include "impl/text_message_user_nickname_widget_context_menu.h"

#include "impl/text_message_widget_data.h"

#include "room_actions_texts.h"

#include "icons/glyphs.h"
#include "maction/m_action.h"

#include <QClipboard>
#include <QGuiApplication>

namespace text_message_pane_impl {

TextMessageUserNicknameWidgetContextMenu::TextMessageUserNicknameWidgetContextMenu(
    qint64 roomId, ViewContext* viewContext, qint64 textMessageId, QWidget* parent)
    : MMenu(parent)
{
    const TextMessageWidgetData data =
        TextMessageWidgetData::forMessage(viewContext, roomId, textMessageId);
    // Leaves the menu without actions, which the nickname line checks before popping it up.
    if (data.m_isNull)
        return;
    addTitle(data.m_nickName);
    auto* copy = new MAction(Glyphs::copyText(), RoomActionsTexts::copyNickname(), this);
    // The lambda keeps its own copy, as the local record is gone by the time the action is
    // triggered.
    const QString nickName = data.m_nickName;
    connect(copy, &QAction::triggered, copy,
            [nickName] { QGuiApplication::clipboard()->setText(nickName); });
    addAction(copy);
}

} // namespace text_message_pane_impl
