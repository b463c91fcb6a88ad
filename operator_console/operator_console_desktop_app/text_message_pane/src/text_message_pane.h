#pragma once

#include "message_list_place.h"

#include <QWidget>

class ModelEvent;
class ViewContext;

// The messages of one chat room as a scrolling list of speech bubbles, with
// the line that names who in the room is typing. The room's page makes one
// and owns it. A page that lets its panes go keeps their place and hands it
// to the panes made when the room is shown again.
class TextMessagePane : public QWidget
{
public:
    static TextMessagePane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);
    // Whether the event brings the room's list to its bottom, wherever it
    // was: the operator's own new message there.
    static bool bringsListToBottom(const ViewContext* viewContext, const ModelEvent& event,
                                   qint64 roomId);

    virtual MessageListPlace place() const = 0;
    // A place in the middle is held while the list is laid out and grows,
    // until the operator scrolls or an own message brings the view down.
    virtual void restorePlace(const MessageListPlace& place) = 0;

protected:
    explicit TextMessagePane(QWidget* parent);
};
