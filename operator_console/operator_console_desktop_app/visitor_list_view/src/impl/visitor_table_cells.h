#pragma once

#include "graphics/dpi_info.h"

#include <QDateTime>
#include <QPixmap>
#include <QString>

#include <optional>

class Visitor;
class VisitorCustomFields;
class VisitorTableConfig;

namespace visitor_list_view_impl {

// What the cells of one visitor's row are made of. The chat status and the
// time come from outside, so the cells are a pure function of this context.
struct VisitorTableCellContext
{
    const Visitor& visitor;
    // Model::visitorChatStatus of the visitor.
    int chatStatus;
    const VisitorTableConfig& config;
    DpiInfo dpiInfo;
    // One time for all rows.
    QDateTime utcNow;
};

// What each column of the visitor table shows for one visitor. Called when a
// row is built or refreshed, never while painting.
namespace VisitorTableCells {

// Empty for a column outside the table.
QString text(int column, const VisitorTableCellContext& context);
// Null for a column without a picture.
QPixmap pixmap(int column, const VisitorTableCellContext& context);
// The link of an ISP, Current Page or Referrer cell; empty for the others.
QString linkTarget(int column, const Visitor& visitor);

QString locationText(const Visitor& visitor, const VisitorTableConfig& config);
// Country name (or code), region, city and zip code, whatever the settings.
QString fullLocationText(const Visitor& visitor);
// None while the visitor's time zone is unknown.
std::optional<int> timeZoneOffsetSeconds(const Visitor& visitor);
// The visitor's clock at that UTC time, wrapped within the day; -1, before
// every time, while the time zone is unknown.
int localSecondOfDay(std::optional<int> timeZoneOffsetSeconds, const QDateTime& utcNow);
// Empty while the time zone is unknown.
QString localTimeText(std::optional<int> timeZoneOffsetSeconds, const QDateTime& utcNow);
QString chatStatusText(int chatStatus);
QPixmap chatStatusPixmap(int chatStatus, const DpiInfo& dpiInfo);
// One of VisitorTableConfig::CurrentPageUrlShowMode; "Home Page" for an empty result.
QString pageUrlText(const QString& url, int mode);
QString customFieldsText(const VisitorCustomFields& fields);
QString referrerText(const Visitor& visitor, const VisitorTableConfig& config);
QString ispLinkTarget(const QString& ispDomainName);
// Rich text: the current page and up to six earlier ones, newest first, escaped.
QString pagesToolTipHtml(const Visitor& visitor, int mode);

} // namespace VisitorTableCells

} // namespace visitor_list_view_impl
