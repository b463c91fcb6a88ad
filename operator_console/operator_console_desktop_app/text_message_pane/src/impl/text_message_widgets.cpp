#include "impl/text_message_widgets.h"

#include "impl/message_list_layout.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widget_data.h"
#include "impl/text_message_widgets_context_menu.h"
#include "impl/text_message_widgets_selection_engine.h"

#include "model.h"
#include "room.h"
#include "room_pool.h"
#include "text_message_model_events.h"
#include "text_message_pool.h"
#include "view_context.h"

#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QLayoutItem>
#include <QPainter>
#include <QSet>

#include <optional>
#include <utility>

namespace text_message_pane_impl {

namespace {

// A nickname line heads each run of one sender's messages, and again after
// a minute's pause.
constexpr qint64 nicknameRepeatMillis = 60000;

// About the square root of a long room's length: the walks over a chunk and
// over the chunks stay short together.
constexpr qsizetype chunkRows = 64;
// Messages placed in the middle may grow a chunk up to this.
constexpr qsizetype chunkRowsMax = 4 * chunkRows;

// A layout shows the widgets it is given on its next turn; a row laid out
// before that would be placed unshown, and a message would not wrap to its
// width until something asked for its height.
void showNow(QWidget* widget)
{
    widget->setVisible(true);
}

TextMessageWidget* rowAt(const QLayout* rows, int index)
{
    return static_cast<TextMessageWidget*>(rows->itemAt(index)->widget());
}

// When a chunk only lost rows, takes them out of its layout, which keeps the
// others where they are; false when rows came or moved.
bool takeOutGone(QLayout* rows, const QList<TextMessageWidget*>& current,
                 const QList<TextMessageWidget*>& kept)
{
    qsizetype next = 0;
    for (TextMessageWidget* widget : current) {
        if (next < kept.size() && kept[next] == widget)
            ++next;
    }
    if (next != kept.size())
        return false;
    next = 0;
    for (int i = 0; i < rows->count();) {
        if (next < kept.size() && rowAt(rows, i) == kept[next]) {
            ++next;
            ++i;
        } else {
            delete rows->takeAt(i);
        }
    }
    return true;
}

bool showsNickname(const TextMessageWidget* widget, const TextMessageWidget* previous)
{
    return !previous || widget->data().m_senderNumber != previous->data().m_senderNumber ||
           widget->data().m_createdUtcMillis - previous->data().m_createdUtcMillis >
               nicknameRepeatMillis;
}

} // namespace

TextMessageWidgets::TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_selectionEngine(new TextMessageWidgetsSelectionEngine(this))
{
    setFocusPolicy(Qt::StrongFocus);
    adjust();
    connect(viewContext->model(), &Model::modelEvent, this, &TextMessageWidgets::onModelEvent);
    new MPaletteFollower(this, [this] { update(); });
}

QList<TextMessageWidget*> TextMessageWidgets::textMessageWidgets() const
{
    QList<TextMessageWidget*> widgets;
    widgets.reserve(m_rowCount);
    for (const QWidget* chunk : chunks()) {
        const QLayout* rows = chunk->layout();
        for (int i = 0; i < rows->count(); ++i)
            widgets.append(rowAt(rows, i));
    }
    return widgets;
}

TextMessageWidget* TextMessageWidgets::findTextMessageWidget(qint64 textMessageId) const
{
    for (TextMessageWidget* widget : textMessageWidgets()) {
        if (widget->data().m_textMessageId == textMessageId)
            return widget;
    }
    return nullptr;
}

QRect TextMessageWidgets::rowRect(const TextMessageWidget* widget) const
{
    return QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
}

QList<QWidget*> TextMessageWidgets::chunks() const
{
    QList<QWidget*> chunks;
    if (const QLayout* list = layout()) {
        chunks.reserve(list->count());
        for (int i = 0; i < list->count(); ++i)
            chunks.append(list->itemAt(i)->widget());
    }
    return chunks;
}

QWidget* TextMessageWidgets::newChunk()
{
    auto* chunk = new QWidget(this);
    auto* rows = new MessageListLayout(chunk);
    rows->setContentsMargins(0, 0, 0, 0);
    return chunk;
}

void TextMessageWidgets::setChunks(const QList<QWidget*>& newChunks)
{
    const QList<QWidget*> oldChunks = chunks();
    if (newChunks == oldChunks)
        return;
    auto* list = static_cast<MessageListLayout*>(layout());
    // New chunks come at the end: the list keeps the items it has.
    const bool appended = list && newChunks.mid(0, oldChunks.size()) == oldChunks;
    if (!appended) {
        delete list;
        list = new MessageListLayout(this);
    }
    const QSet<QWidget*> laidOut(oldChunks.cbegin(), oldChunks.cend());
    for (qsizetype i = appended ? oldChunks.size() : 0; i < newChunks.size(); ++i) {
        if (laidOut.contains(newChunks[i])) {
            list->addItem(new QWidgetItemV2(newChunks[i]));
        } else {
            list->addWidget(newChunks[i]);
            showNow(newChunks[i]);
        }
    }
    const QSet<QWidget*> kept(newChunks.cbegin(), newChunks.cend());
    for (QWidget* chunk : oldChunks) {
        if (!kept.contains(chunk)) {
            chunk->hide();
            chunk->deleteLater();
        }
    }
}

void TextMessageWidgets::adjust()
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room)
        return;
    const QList<TextMessageWidget*> oldWidgets = textMessageWidgets();
    QHash<qint64, TextMessageWidget*> kept;
    kept.reserve(oldWidgets.size());
    for (TextMessageWidget* widget : oldWidgets)
        kept.insert(widget->data().m_textMessageId, widget);

    // The ids to show, each with its kept widget or null for a new one.
    QList<std::pair<qint64, TextMessageWidget*>> rows;
    const QList<qint64> ids = room->textMessagePool()->textMessageIds();
    rows.reserve(ids.size());
    for (qint64 id : ids)
        rows.append({id, kept.take(id)});
    for (TextMessageWidget* gone : std::as_const(kept)) {
        gone->hide();
        gone->deleteLater();
    }
    // The chunk of the next kept widget below each row: a new message
    // between two of one chunk must join it to keep the order.
    QList<QWidget*> chunkBelow(rows.size(), nullptr);
    for (qsizetype i = rows.size() - 1; i > 0; --i)
        chunkBelow[i - 1] = rows[i].second ? rows[i].second->parentWidget() : chunkBelow[i];

    // Kept widgets stay in their chunks; a new one joins the chunk it lies
    // inside, or the chunk above it while that has room, or the one below it
    // while that has room, else starts one.
    QList<QWidget*> order;
    QList<QList<TextMessageWidget*>> members;
    bool recut = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TextMessageWidget* widget = rows[i].second;
        std::optional<TextMessageWidgetData> data;
        if (!widget) {
            data = TextMessageWidgetData::forMessage(m_viewContext, m_roomId, rows[i].first);
            if (data->m_isNull)
                continue;
        }
        QWidget* above = order.isEmpty() ? nullptr : order.last();
        QWidget* below = chunkBelow[i];
        QWidget* chunk = nullptr;
        if (widget)
            chunk = widget->parentWidget();
        else if (above && (below == above || members.last().size() < chunkRows))
            chunk = above;
        else if (below && below->layout()->count() < chunkRows)
            chunk = below;
        else
            chunk = newChunk();
        if (!widget)
            widget = new TextMessageWidget(m_roomId, m_viewContext, *data, chunk);
        if (order.isEmpty() || order.last() != chunk) {
            order.append(chunk);
            members.append(QList<TextMessageWidget*>());
        }
        members.last().append(widget);
        recut = recut || members.last().size() > chunkRowsMax;
    }
    // Rows gone may leave many small chunks behind.
    qsizetype rowCount = 0;
    for (const QList<TextMessageWidget*>& chunkMembers : std::as_const(members))
        rowCount += chunkMembers.size();
    recut = recut || order.size() > 2 * ((rowCount + chunkRows - 1) / chunkRows) + 2;
    if (recut) {
        // Messages placed in the middle grew a chunk, or many went: cut the
        // list anew.
        QList<TextMessageWidget*> all;
        for (const QList<TextMessageWidget*>& chunkMembers : std::as_const(members))
            all.append(chunkMembers);
        const QList<QWidget*> reused = order;
        order.clear();
        members.clear();
        for (qsizetype i = 0; i < all.size(); i += chunkRows) {
            const qsizetype index = order.size();
            order.append(index < reused.size() ? reused[index] : newChunk());
            members.append(all.mid(i, chunkRows));
        }
        // Chunks made in this pass and left over never reach the list.
        const QList<QWidget*> listed = chunks();
        for (qsizetype i = order.size(); i < reused.size(); ++i) {
            if (!listed.contains(reused[i]))
                reused[i]->deleteLater();
        }
    }

    QList<TextMessageWidget*> moved;
    const TextMessageWidget* previous = nullptr;
    for (qsizetype c = 0; c < order.size(); ++c) {
        QWidget* chunk = order[c];
        const QList<TextMessageWidget*>& chunkMembers = members[c];
        for (TextMessageWidget* widget : chunkMembers) {
            widget->setNicknameVisible(showsNickname(widget, previous));
            previous = widget;
        }
        QLayout* rowsLayout = chunk->layout();
        QList<TextMessageWidget*> current;
        current.reserve(rowsLayout->count());
        for (int i = 0; i < rowsLayout->count(); ++i)
            current.append(rowAt(rowsLayout, i));
        if (current == chunkMembers)
            continue;
        if (takeOutGone(rowsLayout, current, chunkMembers))
            continue;
        // A row laid out here before is the chunk's child and shown already;
        // adding it as a widget would first look for it in the new layout.
        const QSet<TextMessageWidget*> laidOut(current.cbegin(), current.cend());
        delete rowsLayout;
        auto* chunkRowsLayout = new MessageListLayout(chunk);
        chunkRowsLayout->setContentsMargins(0, 0, 0, 0);
        for (TextMessageWidget* widget : chunkMembers) {
            if (laidOut.contains(widget) && widget->parentWidget() == chunk) {
                chunkRowsLayout->addItem(new QWidgetItemV2(widget));
            } else {
                chunkRowsLayout->addWidget(widget);
                moved.append(widget);
            }
        }
    }
    // Chunks left without rows hold only widgets that are going.
    setChunks(order);
    m_rowCount = rowCount;
    // Shown once every chunk holds its rows: showing lays a chunk out.
    for (TextMessageWidget* widget : std::as_const(moved))
        showNow(widget);
}

bool TextMessageWidgets::appendNewest(qint64 textMessageId)
{
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!layout() || !room)
        return false;
    // Only while the list shows every older message of the room, in order.
    const TextMessageList& messages = room->textMessagePool()->textMessages();
    if (messages.isEmpty() || messages.last().textMessageId() != textMessageId ||
        messages.size() != m_rowCount + 1)
        return false;
    const TextMessageWidgetData data =
        TextMessageWidgetData::forMessage(m_viewContext, m_roomId, textMessageId);
    if (data.m_isNull)
        return false;
    QWidget* chunk =
        layout()->count() ? layout()->itemAt(layout()->count() - 1)->widget() : nullptr;
    const TextMessageWidget* previous = chunk && chunk->layout()->count()
                                            ? rowAt(chunk->layout(), chunk->layout()->count() - 1)
                                            : nullptr;
    if (!chunk || chunk->layout()->count() >= chunkRows) {
        chunk = newChunk();
        static_cast<MessageListLayout*>(layout())->addWidget(chunk);
        showNow(chunk);
    }
    auto* widget = new TextMessageWidget(m_roomId, m_viewContext, data, chunk);
    widget->setNicknameVisible(showsNickname(widget, previous));
    chunk->layout()->addWidget(widget);
    showNow(widget);
    ++m_rowCount;
    return true;
}

void TextMessageWidgets::onModelEvent(const ModelEvent& event)
{
    const ModelEventType type = event.type();
    if (type != ModelEventType::TextMessageCreated && type != ModelEventType::TextMessageDeleted &&
        type != ModelEventType::TextMessageUpdated)
        return;
    const auto& messageEvent = static_cast<const TextMessageIdModelEvent&>(event);
    if (messageEvent.roomId() != m_roomId)
        return;
    // The common case costs the same in a long room as in a new one.
    if (type == ModelEventType::TextMessageCreated && appendNewest(messageEvent.textMessageId()))
        return;
    if (type == ModelEventType::TextMessageUpdated) {
        // A fresh widget at the same place shows the new content.
        if (TextMessageWidget* widget = findTextMessageWidget(messageEvent.textMessageId())) {
            widget->parentWidget()->layout()->removeWidget(widget);
            widget->hide();
            widget->deleteLater();
        }
    }
    adjust();
}

void TextMessageWidgets::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new TextMessageWidgetsContextMenu(m_roomId, m_viewContext, this, event->pos());
    if (menu->actions().isEmpty()) {
        menu->deleteLater();
        return;
    }
    event->accept();
    menu->popup();
}

void TextMessageWidgets::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->bg(palette->isDark() ? 1 : 0));
}

} // namespace text_message_pane_impl
