#pragma once

#include "room_tab_pane.h"

#include <QPointer>

class ModelEvent;
class QVBoxLayout;

namespace room_tab_pane_impl {

class Actions;

// The list of the operator's chats, or the two sections when the operator may
// monitor chats; rebuilt whenever the permissions change.
class RoomTabPaneImpl : public RoomTabPane
{
    Q_OBJECT

public:
    RoomTabPaneImpl(ViewContext* viewContext, QWidget* parent);

    // A RoomTabsSplitter or a RoomTabPaneScrollArea.
    QWidget* content() const { return m_content; }
    Actions* shortcutActions() const { return m_actions; }

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void rebuildContent();

    ViewContext* m_viewContext;
    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    Actions* m_actions = nullptr;
};

} // namespace room_tab_pane_impl
