#pragma once

#include "room_relation_type.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class QVBoxLayout;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTab;

// One tab per room of one relation, top to bottom in the pool's order or, by
// the profile's choice, with calls and the latest incoming messages first.
class RoomTabListWidget : public QWidget
{
    Q_OBJECT

public:
    RoomTabListWidget(ViewContext* viewContext, RoomRelationType relationType, QWidget* parent);

    RoomRelationType relationType() const { return m_relationType; }
    // Null when the room has no tab here.
    RoomTab* tabOf(qint64 roomId) const;
    // In the order on screen.
    QList<RoomTab*> tabs() const;

    // Brings the tabs into the order of the rooms; public for the benchmark.
    void reorder();

private slots:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    void rebuild();

    ViewContext* m_viewContext;
    RoomRelationType m_relationType;
    QVBoxLayout* m_layout;
    QHash<qint64, QPointer<RoomTab>> m_tabs;
};

} // namespace room_tab_pane_impl
