#pragma once

#include <QWidget>

class ViewContext;

// The chat room of one visitor in detail: the visitor and the operators, as
// a read-only page that can be copied and saved as text. It shows the room
// the visitor is in, never the operator's current room, and keeps showing a
// visitor who has left the room until the page shows another room.
class RoomDetailsView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The number is kept with the page; nothing depends on it yet.
    static RoomDetailsView* create(ViewContext* viewContext, int reserved, QWidget* parent);

    // The visitor whose room the page shows; -1, the start, for none.
    virtual void setVisitorId(qint64 visitorId) = 0;
};
