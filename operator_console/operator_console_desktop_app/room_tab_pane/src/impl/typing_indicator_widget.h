#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class TypingIndicator;
class ViewContext;

namespace room_tab_pane_impl {

// The typing dots of a room tab, shown while somebody in the room types.
class TypingIndicatorWidget : public QWidget
{
    Q_OBJECT

public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    // Null while no dots are shown.
    TypingIndicator* typingIndicator() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    // White on the current room, else the accent (lighter in a dark palette).
    QColor dotColour() const;

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
};

} // namespace room_tab_pane_impl
