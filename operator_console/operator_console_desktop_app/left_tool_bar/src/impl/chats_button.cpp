/*
 * Sets up the chats button and places its two overlays on the icon. The overlays are child widgets
 * that take their data from the view context themselves; the button listens to the model only to
 * place them again, as their sizes or visibility may have changed.
 */
#include "impl/chats_button.h"

#include "impl/chats_button_new_messages_indicator.h"
#include "impl/chats_button_typing_animation_widget.h"
#include "impl/left_tool_bar_button_style.h"
#include "impl/left_tool_bar_icons.h"

#include "model.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

namespace left_tool_bar_impl {

// The children are made before the connection below. Qt calls slots in the order they were
// connected, so the indicator has recounted and resized itself before the button measures it.
ChatsButton::ChatsButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
    , m_newMessagesIndicator(new ChatsButtonNewMessagesIndicator(viewContext, this))
    , m_typingAnimationWidget(new ChatsButtonTypingAnimationWidget(viewContext, this))
{
    setButtonStyle(LeftToolBarButtonStyle::defaultStyle());
    setIcon(Icons::instance().chats);
    setToolTip(ViewCommonsTexts::chats());
    setCheckable(true);
    setClickOnPress(true);
    updateChildPositions();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        switch (event.type().value()) {
        case ModelEventType::RoomDeleted:
        case ModelEventType::TextMessageCreated:
        case ModelEventType::TypingNickNamesUpdated:
            updateChildPositions();
            break;
        default:
            break;
        }
    });
}

void ChatsButton::updateChildPositions()
{
    const DpiInfo dpi(this);
    const QMargins m = dpi.scaled(buttonStyle()->contentsMargins());
    const QSize s = dpi.scaled(buttonStyle()->iconSize());
    // Centres the indicator on a point 4 scaled pixels in from the icon's top-left corner: at
    // scale 1, one 20 wide starts at left + 4 - 10, which is 6 left of the icon.
    m_newMessagesIndicator->move(m.left() + dpi.scaled(4) - m_newMessagesIndicator->width() / 2,
                                 m.top() + dpi.scaled(4) - m_newMessagesIndicator->height() / 2);
    // isVisibleTo() ignores whether the window itself is shown, so the dots are placed even before
    // the first show.
    if (m_typingAnimationWidget->isVisibleTo(this))
        m_typingAnimationWidget->move(m.left() + dpi.scaled(6),
                                      m.top() + s.height() / 2 + dpi.scaled(2) -
                                          m_typingAnimationWidget->height() / 2);
}

} // namespace left_tool_bar_impl
