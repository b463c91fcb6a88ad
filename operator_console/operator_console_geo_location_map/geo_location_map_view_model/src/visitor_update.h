#pragma once

#include "visitor_item.h"

namespace geo_location_map_view_model {

// One visitor that changed: its state after and before the change.
class VisitorUpdate
{
public:
    // Both items must describe the same visitor: other ids end the program.
    VisitorUpdate(const VisitorItem& newVisitorItem, const VisitorItem& oldVisitorItem);

    const VisitorItem& newVisitorItem() const { return m_newVisitorItem; }
    const VisitorItem& oldVisitorItem() const { return m_oldVisitorItem; }

private:
    VisitorItem m_newVisitorItem;
    VisitorItem m_oldVisitorItem;
};

} // namespace geo_location_map_view_model
