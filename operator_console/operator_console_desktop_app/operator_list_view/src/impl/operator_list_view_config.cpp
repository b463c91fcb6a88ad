/*
 * Converts the operator list's settings to and from stored section data. One visitor pairs each
 * key with its member and default, and both directions run through it, so a key is saved and read
 * under the same name. The column settings can also be reached by column number, through an array
 * of member pointers.
 */
#include "impl/operator_list_view_config.h"

#include "application_config.h"
#include "config_section_data.h"

#include <type_traits>

namespace operator_list_view_impl {

namespace {

// The keys in store order, each with its default; save and load share it.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, OperatorListViewConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    // These strings are the stored names: after renaming one, load() no longer finds the value
    // saved under the old name.
    visit("m_showToolBar", config.m_showToolBar, true);
    visit("m_hideOfflineOperators", config.m_hideOfflineOperators, false);
    visit("m_showStatusColumn", config.m_showStatusColumn, true);
    visit("m_showNickNameColumn", config.m_showNickNameColumn, true);
    visit("m_showFullNameColumn", config.m_showFullNameColumn, true);
    visit("m_showDepartmentsColumn", config.m_showDepartmentsColumn, true);
    visit("m_showEmailAddressColumn", config.m_showEmailAddressColumn, true);
    visit("m_showRoomsColumn", config.m_showRoomsColumn, true);
}

} // namespace

const QString& OperatorListViewConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("operator_list_view_impl::OperatorListViewConfig");
    return name;
}

OperatorListViewConfig::OperatorListViewConfig()
    : ProfileConfigSection(QStringLiteral("operatorTable"))
{
    // An empty section gives each flag its default, so the defaults are written down only in
    // visitKeys().
    load(ConfigSectionData());
}

ConfigSectionData OperatorListViewConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, [&data](const char* key, bool value, bool) {
        data.setBool(QString::fromLatin1(key), value);
    });
    return data;
}

void OperatorListViewConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, [&data](const char* key, bool& member, bool defaultValue) {
        member = data.getBool(QString::fromLatin1(key), defaultValue);
    });
}

const ColumnVisibilityFlags& columnVisibilityFlags()
{
    // The position is the column number, so entry 3 is departments. The order has to match
    // OperatorTableModel::Column, because the table view indexes this array by column.
    static const ColumnVisibilityFlags flags = {
        &OperatorListViewConfig::m_showStatusColumn,
        &OperatorListViewConfig::m_showNickNameColumn,
        &OperatorListViewConfig::m_showFullNameColumn,
        &OperatorListViewConfig::m_showDepartmentsColumn,
        &OperatorListViewConfig::m_showEmailAddressColumn,
        &OperatorListViewConfig::m_showRoomsColumn,
    };
    return flags;
}

void registerOperatorListViewConfig()
{
    const OperatorListViewConfig prototype;
    ApplicationConfig::instance()->registerProfileConfigSection(&prototype);
}

} // namespace operator_list_view_impl
