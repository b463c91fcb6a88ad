#pragma once

#include <QScrollArea>

namespace side_bar_impl {

// The details page's scroller: its content is always exactly as wide as the
// area, so it grows only in height and never scrolls sideways.
class SideBarScrollArea : public QScrollArea
{
public:
    explicit SideBarScrollArea(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

} // namespace side_bar_impl
