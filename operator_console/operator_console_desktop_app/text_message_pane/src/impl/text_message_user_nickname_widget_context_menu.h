#pragma once

#include "mmenu/m_menu.h"

class ViewContext;

namespace text_message_pane_impl {

// The nickname line's menu: the nickname as its title and "Copy Nickname".
// The record is read anew, so a menu of a message gone meanwhile is empty.
class TextMessageUserNicknameWidgetContextMenu : public MMenu
{
public:
    TextMessageUserNicknameWidgetContextMenu(qint64 roomId, ViewContext* viewContext,
                                             qint64 textMessageId, QWidget* parent);
};

} // namespace text_message_pane_impl
