/*
 * Maps a column number to the title above that column, asking the text classes on each call and
 * keeping no copy here.
 */
#include "impl/visitor_table_column.h"

#include "impl/visitor_list_view_texts.h"
#include "view_commons_texts.h"

namespace visitor_list_view_impl {

QString VisitorTableColumn::headerText(int column)
{
    // The switch works on a plain int, so a compiler cannot point out a missing enumerator: a
    // column added to the enum without a case here gets a blank header.
    switch (column) {
    case LocationColumn:
        return ViewCommonsTexts::location();
    case LocalTimeColumn:
        return VisitorListViewTexts::localTime();
    case IpAddressColumn:
        return VisitorListViewTexts::ipAddress();
    case HostColumn:
        return VisitorListViewTexts::host();
    case IspColumn:
        return VisitorListViewTexts::isp();
    case ChatStatusColumn:
        return VisitorListViewTexts::chat();
    case HitsColumn:
        return VisitorListViewTexts::hits();
    case DurationColumn:
        return VisitorListViewTexts::duration();
    case CurrentPageColumn:
        return VisitorListViewTexts::currentPage();
    case CustomFieldsColumn:
        return VisitorListViewTexts::customFields();
    case ReferrerColumn:
        return VisitorListViewTexts::referrer();
    case BrowserColumn:
        return VisitorListViewTexts::browser();
    case OsColumn:
        return VisitorListViewTexts::os();
    case UserAgentColumn:
        return VisitorListViewTexts::userAgent();
    // Takes AllColumns (-1) and ColumnsCount (14) too, which name no real column.
    default:
        return QString();
    }
}

} // namespace visitor_list_view_impl
