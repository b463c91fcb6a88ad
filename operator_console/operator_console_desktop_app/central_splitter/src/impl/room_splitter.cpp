/*
 * Builds one room's page by creating each pane inside its own place, then hands calls about text,
 * focus and list position to those panes. The boundary is restored on construction and saved on
 * destruction under a key without the room id.
 */
#include "impl/room_splitter.h"

#include "impl/splitter_position.h"
#include "pane_place.h"

#include "input_pane.h"
#include "profile.h"
#include "text_message_pane.h"
#include "view_context.h"

namespace central_splitter_impl {

RoomSplitter::RoomSplitter(qint64 roomId, ViewContext* context, QWidget* parent)
    : SplitterWidget(parent)
    , m_roomId(roomId)
    , m_context(context)
    , m_profile(context->profile())
    , m_textMessagePanePlace(new PanePlace(this))
    , m_inputPanePlace(new PanePlace(this))
{
    setOrientation(Qt::Vertical);
    // The position is measured from the bottom, so the stored value and the default of 192 are the
    // height of the input side.
    setPositionFromStart(false);
    setBoundaryWidgetMarginAfter(0);
    setFirstWidget(m_textMessagePanePlace);
    setSecondWidget(m_inputPanePlace);
    m_textMessagePane = TextMessagePane::create(roomId, context, m_textMessagePanePlace);
    m_textMessagePanePlace->setPane(m_textMessagePane);
    m_inputPane = InputPane::create(roomId, context, m_inputPanePlace);
    m_inputPanePlace->setPane(m_inputPane);
    // Not scaled: the stored value and its default are device pixels alike.
    restoreSplitterPosition(this, context, QStringLiteral("RoomSplitter"), 192);
}

RoomSplitter::~RoomSplitter()
{
    // The guarded pointer is null if the profile is gone before the page.
    saveSplitterPosition(this, m_profile, QStringLiteral("RoomSplitter"));
}

MessageListPlace RoomSplitter::messageListPlace() const
{
    return m_textMessagePane->place();
}

void RoomSplitter::restoreMessageListPlace(const MessageListPlace& place)
{
    m_textMessagePane->restorePlace(place);
}

void RoomSplitter::insertTextIntoInputPane(const QString& text)
{
    m_inputPane->insertText(text);
}

void RoomSplitter::focusInputPane()
{
    m_inputPane->setFocus(Qt::OtherFocusReason);
}

} // namespace central_splitter_impl
