/*
 * Gives the send and cancel-edit buttons their look and keeps their enabled state in step with the
 * room. Each button works out its state afresh in evaluate(), once while it is built and again
 * when an event changes the operator's access to the room; the send button also does so when the
 * editor's text changes. The send button reads the editor through the pane, so the pane must have
 * created its editor first.
 */
#include "impl/input_pane_buttons.h"

#include "impl/input_pane_icons.h"
#include "impl/input_pane_impl.h"
#include "impl/input_pane_room.h"
#include "input_pane_texts.h"

#include "text_message_editor.h"

#include "model.h"
#include "model_event_router.h"
#include "room.h"
#include "view_context.h"

#include "icons/glyphs.h"
#include "palette/m_palette.h"

namespace input_pane_impl {

SendButtonStyle* SendButtonStyle::instance()
{
    // One shared object, built on first use and kept until the program ends, so buttons can hold
    // the pointer without owning it.
    static SendButtonStyle style;
    return &style;
}

QColor SendButtonStyle::iconColor(const MButton* button) const
{
    if (!button->isEnabled())
        return QColor();
    return MPalette::forObject(button)->accent();
}

QSize SendButtonStyle::iconSize() const
{
    return QSize(24, 24);
}

QMargins SendButtonStyle::contentsMargins() const
{
    return QMargins(4, 4, 4, 4);
}

EditButtonStyle* EditButtonStyle::instance()
{
    static EditButtonStyle style;
    return &style;
}

QColor EditButtonStyle::iconColor(const MButton*) const
{
    return QColor();
}

SendTextMessageButton::SendTextMessageButton(InputPaneImpl* pane, QWidget* parent)
    : MButton(Icons::send(), parent)
    , m_pane(pane)
{
    setToolTip(InputPaneTexts::send());
    setButtonStyle(SendButtonStyle::instance());
    // The event and text connections below report later changes only, so the starting state is
    // worked out here.
    evaluate();
    pane->viewContext()->modelEventRouter()->followRoom(
        pane->roomId(), this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(pane->textMessageEditor(), &TextMessageEditor::textChanged, this,
            &SendTextMessageButton::evaluate);
}

void SendTextMessageButton::onModelEvent(const ModelEvent& event)
{
    if (changesRoomAccess(event, m_pane->roomId()))
        evaluate();
}

void SendTextMessageButton::evaluate()
{
    const Room* room = findRoomOrLog(m_pane->viewContext(), m_pane->roomId());
    // A missing room counts as one the operator may not write in.
    if (!room || !(room->relationType() == RoomRelationType::Talker)) {
        setEnabled(false);
        setToolTip(InputPaneTexts::send());
        return;
    }
    // Trimming serves this test only: three blanks leave the button disabled, while " hi " enables
    // it and is sent with its blanks.
    const bool hasText = !m_pane->textMessageEditor()->messageText().trimmed().isEmpty();
    if (!room->isProactive()) {
        setToolTip(InputPaneTexts::sendTheMessage());
        setEnabled(hasText);
    } else if (room->isProactivePending()) {
        setToolTip(InputPaneTexts::waitingForServer());
        setEnabled(false);
    } else {
        // The first message of the proactive room is the invitation.
        setToolTip(InputPaneTexts::invite());
        setEnabled(hasText);
    }
}

ExitEditModeButton::ExitEditModeButton(InputPaneImpl* pane, QWidget* parent)
    : MButton(Glyphs::windowClose(), parent)
    , m_pane(pane)
{
    setToolTip(InputPaneTexts::cancelEdit());
    setButtonStyle(EditButtonStyle::instance());
    evaluate();
    pane->viewContext()->modelEventRouter()->followRoom(
        pane->roomId(), this, [this](const ModelEvent& event) { onModelEvent(event); });
}

void ExitEditModeButton::onModelEvent(const ModelEvent& event)
{
    // The pending flag is left out, since evaluate() here looks at the relation type alone.
    if (changesRoomAccess(event, m_pane->roomId(), true))
        evaluate();
}

void ExitEditModeButton::evaluate()
{
    const Room* room = findRoomOrLog(m_pane->viewContext(), m_pane->roomId());
    setEnabled(room && room->relationType() == RoomRelationType::Talker);
}

} // namespace input_pane_impl
