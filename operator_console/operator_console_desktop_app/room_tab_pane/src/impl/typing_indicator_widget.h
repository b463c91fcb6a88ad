#pragma once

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

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
};

} // namespace room_tab_pane_impl
