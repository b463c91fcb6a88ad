#pragma once

#include <QWidget>

class ViewContext;

// The profile's current chat room in detail: its visitor and its operators,
// as a read-only page that can be copied and saved as text. It follows the
// current room, whichever window holds it, and keeps showing a visitor who
// has left the room until another room becomes current.
class RoomDetailsView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The number is kept with the page; nothing depends on it yet.
    static RoomDetailsView* create(ViewContext* viewContext, int reserved, QWidget* parent);
};
