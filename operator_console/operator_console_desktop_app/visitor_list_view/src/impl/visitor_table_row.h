#pragma once

#include "impl/visitor_table_column.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <optional>

namespace visitor_list_view_impl {

// What the table shows of one visitor, worked out when the visitor changes so
// that painting only reads it.
struct VisitorTableRow
{
    template <typename T>
    using PerColumn = std::array<T, VisitorTableColumn::ColumnsCount>;

    qint64 visitorId = 0;
    PerColumn<QString> texts;
    PerColumn<QPixmap> icons;
    QString pagesToolTipHtml;
    // Model::visitorChatStatus when the row or its Chat cell was last built.
    int chatStatus = 0;
    // None while the visitor's time zone is unknown.
    std::optional<int> timeZoneOffsetSeconds;
    // Cleared when the visitor leaves while the list is frozen: drawn grey.
    bool present = false;
    bool hasSearchPhrase = false;
    PerColumn<bool> matched{};
    // Sort keys of the columns whose texts do not sort: the local time as
    // shown, and the visit's length.
    int localSecondOfDay = 0;
    qint64 durationMillis = 0;
};

} // namespace visitor_list_view_impl
