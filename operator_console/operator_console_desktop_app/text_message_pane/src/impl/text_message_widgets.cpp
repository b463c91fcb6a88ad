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

namespace text_message_pane_impl {

namespace {

// A nickname line heads each run of one sender's messages, and again after
// a minute's pause.
constexpr qint64 nicknameRepeatMillis = 60000;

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
    if (const QLayout* list = layout()) {
        widgets.reserve(list->count());
        for (int i = 0; i < list->count(); ++i) {
            if (auto* widget = static_cast<TextMessageWidget*>(list->itemAt(i)->widget()))
                widgets.append(widget);
        }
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

    QList<TextMessageWidget*> newWidgets;
    const QList<qint64> ids = room->textMessagePool()->textMessageIds();
    newWidgets.reserve(ids.size());
    for (qint64 id : ids) {
        if (TextMessageWidget* widget = kept.take(id)) {
            newWidgets.append(widget);
            continue;
        }
        const TextMessageWidgetData data =
            TextMessageWidgetData::forMessage(m_viewContext, m_roomId, id);
        if (data.m_isNull)
            continue;
        newWidgets.append(new TextMessageWidget(m_roomId, m_viewContext, data, this));
    }
    for (TextMessageWidget* gone : std::as_const(kept)) {
        gone->hide();
        gone->deleteLater();
    }

    // New messages come at the end: the widgets already laid out stay in
    // their layout, which then needs no new items for them.
    auto* list = static_cast<MessageListLayout*>(layout());
    const bool appended = list && kept.isEmpty() &&
                          newWidgets.mid(0, oldWidgets.size()) == oldWidgets &&
                          list->count() == oldWidgets.size();
    if (!appended) {
        delete list;
        list = new MessageListLayout(this);
    }
    // A row laid out before is the list's child and shown already; adding
    // it as a widget would first look for it in the new layout, a walk over
    // the rows for each row.
    const QSet<TextMessageWidget*> laidOut(oldWidgets.cbegin(), oldWidgets.cend());
    const TextMessageWidget* previous = nullptr;
    for (qsizetype i = 0; i < newWidgets.size(); ++i) {
        TextMessageWidget* widget = newWidgets[i];
        widget->setNicknameVisible(showsNickname(widget, previous));
        if (appended && i < oldWidgets.size()) {
            // In the layout already.
        } else if (laidOut.contains(widget)) {
            list->addItem(new QWidgetItemV2(widget));
        } else {
            list->addWidget(widget);
        }
        previous = widget;
    }
}

bool TextMessageWidgets::appendNewest(qint64 textMessageId)
{
    auto* list = static_cast<MessageListLayout*>(layout());
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!list || !room)
        return false;
    // Only while the list shows every older message of the room, in order.
    const TextMessageList& messages = room->textMessagePool()->textMessages();
    if (messages.isEmpty() || messages.last().textMessageId() != textMessageId ||
        messages.size() != list->count() + 1)
        return false;
    const TextMessageWidgetData data =
        TextMessageWidgetData::forMessage(m_viewContext, m_roomId, textMessageId);
    if (data.m_isNull)
        return false;
    const auto* previous =
        list->count() ? static_cast<TextMessageWidget*>(list->itemAt(list->count() - 1)->widget())
                      : nullptr;
    auto* widget = new TextMessageWidget(m_roomId, m_viewContext, data, this);
    widget->setNicknameVisible(showsNickname(widget, previous));
    list->addWidget(widget);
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
            layout()->removeWidget(widget);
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
