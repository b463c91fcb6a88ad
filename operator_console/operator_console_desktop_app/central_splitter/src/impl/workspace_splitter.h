#pragma once

// The splitter keeps its boundary widget in a QPointer, which needs the class.
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

#include <QPointer>

class InfoPanePlace;
class ModelEvent;
class NetworkEvent;
class ProfileUpdatedEvent;
class Profile;
class ViewContext;

namespace central_splitter_impl {

class RoomSplitterStackedWidget;

// The rooms, or the intro page while there are none; in split mode, while
// logged in or reconnecting, the info pane's place under them.
class WorkspaceSplitter : public SplitterWidget
{
public:
    WorkspaceSplitter(ViewContext* context, QWidget* parent);
    ~WorkspaceSplitter() override;

    // Each null while not shown.
    QWidget* introPage() const { return m_introPage; }
    RoomSplitterStackedWidget* roomStack() const { return m_roomStack; }
    InfoPanePlace* infoPanePlace() const { return m_infoPanePlace; }

private:
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void updateLayout();

    ViewContext* m_context;
    QPointer<Profile> m_profile;
    QPointer<QWidget> m_introPage;
    QPointer<RoomSplitterStackedWidget> m_roomStack;
    QPointer<InfoPanePlace> m_infoPanePlace;
};

} // namespace central_splitter_impl
