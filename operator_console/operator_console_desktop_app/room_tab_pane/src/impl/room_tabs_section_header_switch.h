#pragma once

#include "mcheck_box/m_check_box.h"

#include <QPointer>

namespace room_tab_pane_impl {

// The title bar of a room list section: an up/down chevron with the title
// that folds the section's list away and back.
class RoomTabsSectionHeaderSwitch : public MCheckBox
{
    Q_OBJECT

public:
    explicit RoomTabsSectionHeaderSwitch(QWidget* parent);

    // Shown while the switch is on, hidden while off, starting now.
    void setControlledWidget(QWidget* widget);
    QWidget* controlledWidget() const { return m_controlledWidget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_controlledWidget;
};

} // namespace room_tab_pane_impl
