#pragma once

#include <QObject>

namespace visitor_list_view_impl {

// The fourteen columns of the visitor table; known to the meta-object system
// so that values print by name.
class VisitorTableColumn
{
    Q_GADGET

public:
    enum Value
    {
        AllColumns = -1,
        LocationColumn = 0,
        LocalTimeColumn = 1,
        IpAddressColumn = 2,
        HostColumn = 3,
        IspColumn = 4,
        ChatStatusColumn = 5,
        HitsColumn = 6,
        DurationColumn = 7,
        CurrentPageColumn = 8,
        CustomFieldsColumn = 9,
        ReferrerColumn = 10,
        BrowserColumn = 11,
        OsColumn = 12,
        UserAgentColumn = 13,
        ColumnsCount = 14,
    };
    Q_ENUM(Value)

    // ISP, Chat, Current Page and Referrer can be underlined and clicked.
    static bool isLinkLike(int column)
    {
        return column == IspColumn || column == ChatStatusColumn || column == CurrentPageColumn ||
               column == ReferrerColumn;
    }
    // The header text in the current display language; empty outside the columns.
    static QString headerText(int column);
};

} // namespace visitor_list_view_impl
