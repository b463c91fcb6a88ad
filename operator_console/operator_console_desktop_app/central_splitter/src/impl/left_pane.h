#pragma once

#include "pane_place.h"

class ViewContext;

namespace central_splitter_impl {

// The room tab pane, on its own background with a hairline towards the rooms.
class LeftPane : public PanePlace
{
public:
    LeftPane(ViewContext* context, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewContext* m_context;
};

} // namespace central_splitter_impl
