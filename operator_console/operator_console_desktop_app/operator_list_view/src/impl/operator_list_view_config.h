#pragma once

#include "config_section.h"

#include <QString>

#include <array>

namespace operator_list_view_impl {

// Per profile: the operator list's tool bar, which operators it lists and
// which of its six columns are shown.
class OperatorListViewConfig : public ProfileConfigSection<OperatorListViewConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    OperatorListViewConfig();

    ConfigSectionData save() const override;
    void load(const ConfigSectionData& data) override;

    bool operator==(const OperatorListViewConfig&) const = default;

    bool m_showToolBar;
    bool m_hideOfflineOperators;
    bool m_showStatusColumn;
    bool m_showNickNameColumn;
    bool m_showFullNameColumn;
    bool m_showDepartmentsColumn;
    bool m_showEmailAddressColumn;
    bool m_showRoomsColumn;
};

// The flags that show the table's six columns, in column order.
using ColumnVisibilityFlags = std::array<bool OperatorListViewConfig::*, 6>;
const ColumnVisibilityFlags& columnVisibilityFlags();

// Gives every profile the section; registering again does nothing. Called
// whenever an operator list or its options page is made.
void registerOperatorListViewConfig();

} // namespace operator_list_view_impl
