/*
 * Creates the typing dots of one room when they are needed and deletes them when they are not.
 * Changes of the typing names, the current room and the profile, as well as the parent being
 * shown, lead to adjust, which decides the visibility and builds the dots anew. A palette change
 * only recolours the dots that exist. The pointer to them is weak and turns null on deletion,
 * which is how the rest of the code knows that there are none.
 */
#include "impl/typing_indicator_widget.h"

#include "impl/room_tab_event_util.h"

#include "model.h"
#include "model_event.h"
#include "model_event_router.h"
#include "profile.h"
#include "room.h"
#include "room_pool.h"
#include "room_tab_pane_config.h"
#include "view_context.h"

#include "graphics/color_filter.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "small_widgets/typing_indicator.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>

namespace room_tab_pane_impl {

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext,
                                             QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // A tab built while somebody types would otherwise show no dots until
    // the next change: they are made only while the tab is on screen.
    if (parent)
        parent->installEventFilter(this);
    // Becoming the current room or ceasing to be it changes the dot colour, so the dots are
    // rebuilt.
    viewContext->modelEventRouter()->followCurrentRoom(roomId, this, [this] { adjust(); });
    viewContext->modelEventRouter()->followRoom(
        roomId, this, [this](const ModelEvent& event) { onModelEvent(event); });
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            &TypingIndicatorWidget::onProfileUpdated);
    // Dots shown across a switch between light and dark take the new accent.
    new MPaletteFollower(this, [this] {
        if (m_typingIndicator)
            m_typingIndicator->setColor(dotColour());
    });
    // Covers names already typing at construction; the connections above report later changes
    // only.
    adjust();
}

QColor TypingIndicatorWidget::dotColour() const
{
    // Comes first, so the current room's dots stay white whatever the palette.
    if (m_viewContext->currentRoomId() == m_roomId)
        return Qt::white;
    const MPalette* palette = MPalette::forObject(this);
    QColor colour = palette->accent();
    if (palette->isDark())
        ColorFilter(0, 0, 50, QColor()).apply(colour);
    return colour;
}

void TypingIndicatorWidget::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    // Without the room there are no names to read; the error is logged and the widget stays as it
    // was.
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    // Both are needed: the profile's setting switched on and at least one name typing.
    setVisible(RoomTabPaneConfig::getFrom(m_viewContext->profile()).m_showPartyTypingIcon &&
               !room->typingNickNames().isEmpty());
    // Starts from nothing on each call, so repeated calls do not pile up dots. The old layout has
    // to go too, as a widget that has one does not accept another. Deleting null is harmless on
    // the first call.
    delete m_typingIndicator;
    delete layout();
    // isVisible is also false while a parent is hidden, even after setVisible(true). Then no dots
    // are made, and the event filter calls adjust again when the parent appears.
    if (!isVisible())
        return;
    const DpiInfo dpi(this);
    m_typingIndicator = new TypingIndicator(this);
    m_typingIndicator->setFixedSize(dpi.scaled(QSize(21, 6)));
    m_typingIndicator->setColor(dotColour());
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_typingIndicator);
    // A child added to a widget already on screen stays hidden until it is shown explicitly.
    m_typingIndicator->show();
}

TypingIndicator* TypingIndicatorWidget::typingIndicator() const
{
    return m_typingIndicator;
}

bool TypingIndicatorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Qt marks the parent and its children visible before it sends Show, so the isVisible test in
    // adjust passes by now.
    if (watched == parent() && event->type() == QEvent::Show)
        adjust();
    // The event is only watched, not consumed, so the parent still handles its own Show.
    return QWidget::eventFilter(watched, event);
}

void TypingIndicatorWidget::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::TypingNickNamesUpdated)
        adjust();
}

void TypingIndicatorWidget::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (roomTabPaneSwitchChanged(event, &RoomTabPaneConfig::m_showPartyTypingIcon))
        adjust();
}

} // namespace room_tab_pane_impl
