#pragma once

#include "mlabel/m_label.h"

class ModelEvent;
class ViewContext;

namespace room_tab_pane_impl {

// A one-line text of a room tab: white on the accent while its room is the
// current room, otherwise in the palette's text colour.
class AbstractRoomTabLabel : public MLabel
{
    Q_OBJECT

public:
    AbstractRoomTabLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    virtual void updateTextColor();
    virtual void handleModelEvent(const ModelEvent& event) = 0;

protected:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

class RoomNameLabel : public AbstractRoomTabLabel
{
    Q_OBJECT

public:
    RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void updateText();
    void handleModelEvent(const ModelEvent& event) override;
};

// The room's last message that is not the service's own; "You: " (in the
// display language) before it when this very session sent it.
class LastMessageTextLabel : public AbstractRoomTabLabel
{
    Q_OBJECT

public:
    LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // The tab shows one line of the message: no screen holds more than this
    // many characters of it, and laying out a visitor's megabytes of text
    // would hold the GUI thread for seconds at every resize and paint.
    static constexpr qsizetype maxShownLength = 1000;

    void updateText();
    void handleModelEvent(const ModelEvent& event) override;
};

// The time of day of that message, in the locale's short format.
class LastMessageTimeLabel : public AbstractRoomTabLabel
{
    Q_OBJECT

public:
    LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void updateText();
    void handleModelEvent(const ModelEvent& event) override;
};

} // namespace room_tab_pane_impl
