#pragma once

#include "room_relation_type.h"

#include <QWidget>

class ModelEvent;
class RoomCreatedModelEvent;
class RoomRelationTypeChangedModelEvent;
class ViewContext;

namespace room_tab_pane_impl {

class RoomTabListWidget;
class RoomTabPaneScrollArea;
class RoomTabsSectionHeaderSwitch;

// A header switch with the section's title and room count over the list of
// the rooms of one relation. Whether it is unfolded is kept per profile.
class RoomTabsSectionWidget : public QWidget
{
    Q_OBJECT

public:
    RoomTabsSectionWidget(ViewContext* viewContext, RoomRelationType relationType, QWidget* parent);
    ~RoomTabsSectionWidget() override;

    bool isExpanded() const;
    RoomRelationType relationType() const { return m_relationType; }
    RoomTabsSectionHeaderSwitch* headerSwitch() const { return m_headerSwitch; }
    RoomTabListWidget* listWidget() const { return m_listWidget; }
    RoomTabPaneScrollArea* scrollArea() const { return m_scrollArea; }

    void saveState() const;

signals:
    void stateChanged();

private slots:
    void onModelEvent(const ModelEvent& event);
    void onRoomCreatedModelEvent(const RoomCreatedModelEvent& event);
    void onRoomRelationTypeChangedModelEvent(const RoomRelationTypeChangedModelEvent& event);

private:
    void updateTitle();
    void expand();
    QString stateKey() const;

    ViewContext* m_viewContext;
    RoomRelationType m_relationType;
    QString m_profileName;
    RoomTabsSectionHeaderSwitch* m_headerSwitch;
    RoomTabListWidget* m_listWidget;
    RoomTabPaneScrollArea* m_scrollArea;
};

} // namespace room_tab_pane_impl
