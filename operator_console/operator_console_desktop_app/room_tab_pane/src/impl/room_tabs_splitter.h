#pragma once

// The splitter keeps its boundary widget in a QPointer, which needs the class.
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

class ViewContext;

namespace room_tab_pane_impl {

class RoomTabsSectionWidget;

// "My Chats" above "Monitored Chats". Folding "My Chats" shrinks it to its
// header once a boundary was saved; unfolding brings that boundary back.
class RoomTabsSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    RoomTabsSplitter(ViewContext* viewContext, QWidget* parent);
    ~RoomTabsSplitter() override;

    RoomTabsSectionWidget* talkerSection() const { return m_talkerSection; }
    RoomTabsSectionWidget* monitorSection() const { return m_monitorSection; }

    // The boundary (while "My Chats" is unfolded) and both switches.
    void saveState() const;

private:
    void restoreBoundary();
    void saveBoundary() const;

    QString m_profileName;
    RoomTabsSectionWidget* m_talkerSection;
    RoomTabsSectionWidget* m_monitorSection;
};

} // namespace room_tab_pane_impl
