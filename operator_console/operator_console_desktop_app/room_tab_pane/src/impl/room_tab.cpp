/*
 * Builds one tab of a room list and paints its background and frame. The constructor lays out the
 * child widgets in three rows, and each child gets the room id and view context to keep itself up
 * to date. The tab itself repaints when its room becomes or stops being current, when the palette
 * changes, and when the mouse enters or leaves. Clicks only set the current room in the view
 * context; the new colour comes back through the followCurrentRoom callback.
 */
#include "impl/room_tab.h"

#include "impl/accept_call_button.h"
#include "impl/leave_room_button.h"
#include "impl/new_messages_indicator.h"
#include "impl/room_tab_chunk.h"
#include "impl/room_tab_context_menu.h"
#include "impl/room_tab_labels.h"
#include "impl/typing_indicator_widget.h"

#include "model.h"
#include "model_event_router.h"
#include "room.h"
#include "room_pool.h"
#include "view_context.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace room_tab_pane_impl {

RoomTab::RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    // Always as tall as its content: a list short of room for a new tab, as
    // it is for a moment before its scroll area grows it, then squeezes no
    // tab, and a tab's own layout runs only when the tab itself changes.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Without its room the tab stays an empty widget: no layout, no children, no callbacks, and
    // the child pointers keep their null defaults. paintEvent() makes the same check, so such a
    // tab paints nothing either.
    if (!viewContext->model()->roomPool()->findRoomById(roomId)) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId);
        return;
    }
    auto* outer = new QVBoxLayout(this);

    auto* firstRow = new QHBoxLayout;
    m_newMessagesIndicator = new NewMessagesIndicator(roomId, viewContext, this);
    m_nameLabel = new RoomNameLabel(roomId, viewContext, this);
    m_lastMessageTimeLabel = new LastMessageTimeLabel(roomId, viewContext, this);
    m_leaveRoomButton = new LeaveRoomButton(roomId, viewContext, this);
    firstRow->addWidget(m_newMessagesIndicator, 0, Qt::AlignVCenter);
    firstRow->addWidget(m_nameLabel, 1, Qt::AlignVCenter);
    firstRow->addWidget(m_lastMessageTimeLabel, 0, Qt::AlignVCenter);
    firstRow->addWidget(m_leaveRoomButton, 0, Qt::AlignVCenter);
    // Holds the row at least as tall as the indicator even while the indicator is hidden, so the
    // tab does not change height when the first new message comes. The height is read once, here.
    firstRow->addStrut(m_newMessagesIndicator->height());
    outer->addLayout(firstRow);

    auto* secondRow = new QHBoxLayout;
    m_typingIndicatorWidget = new TypingIndicatorWidget(roomId, viewContext, this);
    m_lastMessageTextLabel = new LastMessageTextLabel(roomId, viewContext, this);
    secondRow->addWidget(m_typingIndicatorWidget, 0);
    secondRow->addWidget(m_lastMessageTextLabel, 1);
    outer->addLayout(secondRow);

    m_acceptCallButton = new AcceptCallButton(roomId, viewContext, this);
    outer->addWidget(m_acceptCallButton, 0, Qt::AlignHCenter);

    // Repainted in or out of the accent when its room becomes or stops being current.
    viewContext->modelEventRouter()->followCurrentRoom(roomId, this, [this] { update(); });
    new MPaletteFollower(this, [this] { update(); });
}

bool RoomTab::isFirstInItsList() const
{
    // In a list the tabs lie in chunks: its first tab is the first of its first chunk.
    const QWidget* item = this;
    // Climbs from the tab to its chunk and from the chunk to the list, and asks for layout index 0
    // at both steps. The first tab of the second chunk passes the first step but fails the second,
    // where its chunk has index 1.
    do {
        const QWidget* parent = item->parentWidget();
        const QLayout* layout = parent ? parent->layout() : nullptr;
        if (!layout || layout->indexOf(item) != 0)
            return false;
        item = parent;
    } while (qobject_cast<const RoomTabChunk*>(item));
    return true;
}

void RoomTab::paintEvent(QPaintEvent*)
{
    if (!m_viewContext->model()->roomPool()->findRoomById(m_roomId)) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    const MPalette* palette = MPalette::forObject(this);
    const QColor base =
        m_viewContext->currentRoomId() == m_roomId ? palette->accent() : palette->bg(1);
    QPainter painter(this);
    painter.fillRect(rect(), palette->stateColor(base, isEnabled(), underMouse(), false));
    // Each tab draws the line below itself, so a neighbour's top line would double it. Only the
    // first tab, with nothing above it, draws its own.
    Qt::Edges edges = Qt::RightEdge | Qt::BottomEdge;
    if (isFirstInItsList())
        edges |= Qt::TopEdge;
    ImageUtil::drawFrameSides(palette->faintSeparator(), edges, &painter);
}

void RoomTab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_viewContext->setCurrentRoomId(m_roomId);
    // QWidget's handler ignores the press, which lets it travel on to the parent widget.
    QWidget::mousePressEvent(event);
}

void RoomTab::contextMenuEvent(QContextMenuEvent*)
{
    // The room becomes current before the menu opens, so the menu's actions concern the room then
    // on view.
    m_viewContext->setCurrentRoomId(m_roomId);
    auto* menu = new RoomTabContextMenu(m_roomId, m_viewContext, this);
    menu->popup();
}

void RoomTab::enterEvent(QEnterEvent* event)
{
    // paintEvent() picks the hover colour from underMouse(), so entering and leaving each need a
    // repaint.
    update();
    QWidget::enterEvent(event);
}

void RoomTab::leaveEvent(QEvent* event)
{
    update();
    QWidget::leaveEvent(event);
}

} // namespace room_tab_pane_impl
