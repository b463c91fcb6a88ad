/*
 * Turns a room's talkers into the table rows of an HTML page; the table around them is left to the
 * caller. Each online talker is sorted by session id: one the operator pool knows gets an operator
 * block, any other a visitor block, filled from the visitor record if the room leads to one and
 * from the talker's own details if not. Plain values become markup in the linking helpers, and the
 * private row builders take that markup as it is. A row without content comes back as an empty
 * string, so blocks are joined without testing each row.
 */
#include "impl/room_details_html_generator.h"

#include "impl/room_details_dialog_texts.h"

#include "country_info.h"
#include "details_html.h"
#include "graphics/image_util.h"
#include "html_util/html_util.h"
#include "model.h"
#include "operator.h"
#include "operator_pool.h"
#include "palette/m_palette.h"
#include "prime/string_util.h"
#include "referrer_info.h"
#include "room.h"
#include "user_agent_http_header_parser.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QUrl>
#include <QtDebug>

namespace room_details_dialog {

namespace {

// A label keeps together over its first characters; a longer one may wrap after them.
constexpr qsizetype labelNoBreakLength = 25;

// Matched against talker detail names once trailing colons are cut, so they are written without
// one. The comparison minds case: "ip address" is an ordinary detail with a row of its own.
const QString ipAddressKey = QStringLiteral("IP Address");
const QString referrerKey = QStringLiteral("Referrer");
const QString browserOsKey = QStringLiteral("Browser/OS");
const QString hostNameKey = QStringLiteral("Host Name");

// Alpha comes first in this form: opaque 808080 gives "#ff808080".
QString colour(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

// The server's word for a referrer it does not know.
QString shownReferrer(const QString& referrer)
{
    // The match is exact, so "unknown" is still shown. The empty string makes the row drop out,
    // unless an icon is there to fill it.
    return referrer == QLatin1String("Unknown") ? QString() : referrer;
}

} // namespace

// Both pointers are kept, not owned, and must outlive the generator. The location starts out
// empty, which generateTalkerDetailsHtml() reads as not known.
RoomDetailsHtmlGenerator::RoomDetailsHtmlGenerator(const Model* model, const MPalette* palette)
    : m_model(model)
    , m_palette(palette)
    , m_standardKeys{ipAddressKey, referrerKey, browserOsKey, hostNameKey}
{}

// Uses the same online and session id tests as generateRoomTalkersHtml(), so the two agree on who
// is a visitor; change them together.
bool RoomDetailsHtmlGenerator::hasVisitorTalker(const Room* room) const
{
    if (!room)
        return false;
    for (const RoomTalker& talker : room->talkers()) {
        if (talker.isOnline() &&
            !m_model->operatorPool()->findOperatorBySessionId(talker.sessionId()))
            return true;
    }
    return false;
}

// Makes one side of the page per call: operator blocks when `operators` is true, visitor blocks
// when it is false. Blocks follow the room's talker order.
QString RoomDetailsHtmlGenerator::generateRoomTalkersHtml(const Room* room, bool operators) const
{
    if (!room)
        return QString();
    QString html;
    for (const RoomTalker& talker : room->talkers()) {
        // The room keeps those who left, marked offline; the page shows who takes part.
        if (!talker.isOnline())
            continue;
        const Operator* anOperator =
            m_model->operatorPool()->findOperatorBySessionId(talker.sessionId());
        if (anOperator) {
            if (operators)
                html += generateOperatorDetailsHtml(anOperator);
            continue;
        }
        if (operators)
            continue;
        // The way to the record is room, then visitor id, then pool. It goes by room and not by
        // talker, and a miss at either step leaves a null visitor, for which the block falls back
        // on the talker's details.
        qint64 visitorId = 0;
        const Visitor* visitor =
            m_model->visitorToRoomRelations()->visitorIdOfRoom(room->roomId(), &visitorId)
                ? m_model->visitorPool()->findVisitorById(visitorId)
                : nullptr;
        html += generateVisitorDetailsHtml(visitor, talker);
    }
    return html;
}

QString RoomDetailsHtmlGenerator::generateVisitorDetailsHtml(const Visitor* visitor,
                                                             const RoomTalker& talker) const
{
    // The flag tells the talker's rows whether to fill in for the record. With a record they hold
    // back the standard keys, which would otherwise appear twice.
    QString html = blockTitleHtml(RoomDetailsDialogTexts::visitor(), talker.nickName()) +
                   generateTalkerDetailsHtml(talker, visitor == nullptr);
    if (!visitor)
        return html;

    const GeoLocationInfo& location = visitor->geoLocationInfo();
    html += locationRowHtml(location) + generateLocalTimeHtml(location) +
            generateRowHtml(RoomDetailsDialogTexts::ip(), visitor->ipAddress()) +
            generateRowHtml(RoomDetailsDialogTexts::host(), visitor->hostName()) +
            generateRowHtml(RoomDetailsDialogTexts::currentPage(),
                            visitor->navigations().lastPage().url());

    const ReferrerDisplayInfo& referrer = visitor->referrerDisplayInfo();
    // A search phrase is shown in place of the long address, which stays reachable as the link's
    // target. It goes to iconRowHtml() because the anchor is markup already and must not be
    // escaped again.
    if (!referrer.searchPhrase().isEmpty()) {
        html += iconRowHtml(RoomDetailsDialogTexts::referrer(), referrer.icon(),
                            generateLinkHtml(visitor->referrer(), referrer.searchPhrase()));
    } else {
        html += generateIconRowHtml(RoomDetailsDialogTexts::referrer(), referrer.icon(),
                                    shownReferrer(visitor->referrer()));
    }

    const UserAgentDisplayInfo& userAgent = visitor->userAgentDisplayInfo();
    return html +
           generateIconRowHtml(RoomDetailsDialogTexts::browser(), userAgent.browserIcon(),
                               userAgent.browserDisplayText()) +
           generateIconRowHtml(RoomDetailsDialogTexts::os(), userAgent.osIcon(),
                               userAgent.osDisplayText()) +
           generateRowHtml(RoomDetailsDialogTexts::userAgent(), visitor->userAgent());
}

QString RoomDetailsHtmlGenerator::generateOperatorDetailsHtml(const Operator* anOperator) const
{
    if (!anOperator) {
        qCritical() << "Operator is null";
        return QString();
    }
    // The separator has to be replaced before the row is built, since escaping would turn it into
    // visible text. "Sales<br>Support" becomes "Sales, Support"; only the lower-case form is
    // matched.
    QString departments = anOperator->departments();
    departments.replace(QLatin1String("<br>"), QLatin1String(", "));
    return blockTitleHtml(RoomDetailsDialogTexts::operatorLabel(), anOperator->nickName()) +
           generateRowHtml(RoomDetailsDialogTexts::fullName(), anOperator->fullName()) +
           generateRowHtml(RoomDetailsDialogTexts::email(), anOperator->email()) +
           generateRowHtml(RoomDetailsDialogTexts::departments(), departments) +
           generateRowHtml(RoomDetailsDialogTexts::room(),
                           QString::number(anOperator->roomsCount())) +
           generateRowHtml(RoomDetailsDialogTexts::presence(),
                           anOperator->presenceStatus().displayName());
}

// Rows keep the order of the talker's details. A key outside the standard ones becomes a label
// itself, while a standard key is translated to the page's own label or skipped.
QString RoomDetailsHtmlGenerator::generateTalkerDetailsHtml(const RoomTalker& talker,
                                                            bool isVisitorMissing) const
{
    QString html;
    for (const NameValuePairs::Pair& detail : talker.talkerDetails().pairs()) {
        // "Host Name::" and "Host Name" both come out as "Host Name".
        const QString key = StringUtil::trimRightChars(detail.first, QStringLiteral(":"));
        const QString& value = detail.second;
        if (!m_standardKeys.contains(key)) {
            // The value may hold HTML, so it is decoded to plain text first and escaped once by
            // the row: "&lt;" shows as "<" and not as "&lt;".
            html += generateRowHtml(key, DetailsHtml::decodeHtmlText(value));
        } else if (!isVisitorMissing) {
            // The visitor record shows these itself.
            continue;
        } else if (key == ipAddressKey) {
            // The location has no detail of its own and goes in front of the IP address; without
            // an IP detail it is not shown. Equality with a default object means that none was
            // set.
            if (m_location != GeoLocationInfo())
                html += locationRowHtml(m_location);
            html += generateRowHtml(RoomDetailsDialogTexts::ip(), value);
        } else if (key == hostNameKey) {
            html += generateRowHtml(RoomDetailsDialogTexts::host(), value);
        } else if (key == referrerKey) {
            html += generateReferrerHtml(value);
        } else if (key == browserOsKey) {
            const auto userAgent = user_agent_http_header_parser::parse(value);
            html += generateIconRowHtml(RoomDetailsDialogTexts::browser(), userAgent.browserIcon(),
                                        userAgent.browserText()) +
                    generateIconRowHtml(RoomDetailsDialogTexts::os(), userAgent.osIcon(),
                                        userAgent.osText()) +
                    generateRowHtml(RoomDetailsDialogTexts::userAgent(), value);
        }
    }
    return html;
}

// Serves the case without a visitor record, so phrase and icon have to be parsed from the address
// here. The icon is used only together with a phrase.
QString RoomDetailsHtmlGenerator::generateReferrerHtml(const QString& referrer) const
{
    const auto info = referrer_http_header_parser::parse(referrer);
    if (!info.searchPhrase().isEmpty()) {
        return iconRowHtml(RoomDetailsDialogTexts::referrer(), info.icon(),
                           generateLinkHtml(referrer, info.searchPhrase()));
    }
    return generateRowHtml(RoomDetailsDialogTexts::referrer(), shownReferrer(referrer));
}

QString RoomDetailsHtmlGenerator::generateLocationText(const GeoLocationInfo& location) const
{
    return DetailsHtml::locationText(location);
}

// The text is empty for an offset that no time zone has, and the row is then left out.
QString RoomDetailsHtmlGenerator::generateLocalTimeHtml(const GeoLocationInfo& location) const
{
    return generateRowHtml(RoomDetailsDialogTexts::localTime(),
                           DetailsHtml::localTimeText(location));
}

// Escapes its text, so markup passed in would show as written. The cell spans both the label and
// the value column.
QString RoomDetailsHtmlGenerator::generateTitleHtml(const QString& text) const
{
    return QStringLiteral("<tr><td colspan=\"2\"><font size=\"+1\" color=\"") +
           colour(m_palette->text(1)) + QStringLiteral("\"><b>") + HtmlUtil::escape(text) +
           QStringLiteral("</b></font></td></tr>");
}

// The value is escaped and linked here; a caller that has markup already must use rowHtml()
// instead.
QString RoomDetailsHtmlGenerator::generateRowHtml(const QString& label, const QString& value) const
{
    return rowHtml(label, linkifyText(value));
}

QString RoomDetailsHtmlGenerator::generateIconRowHtml(const QString& label, const QImage& image,
                                                      const QString& value) const
{
    return iconRowHtml(label, image, linkifyText(value));
}

QString RoomDetailsHtmlGenerator::generateImageHtml(const QImage& image) const
{
    if (image.isNull())
        return QString();
    const QSize size = ImageUtil::logicalSize(image);
    // All three markers are filled in one call, so nothing inside the data URL can be taken for a
    // marker.
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"/> ")
        .arg(DetailsHtml::pngDataUrl(image), QString::number(size.width()),
             QString::number(size.height()));
}

QString RoomDetailsHtmlGenerator::generateLinkHtml(const QString& url, const QString& text) const
{
    return DetailsHtml::linkHtml(url, text, colour(m_palette->link()));
}

QString RoomDetailsHtmlGenerator::linkifyText(const QString& text) const
{
    return DetailsHtml::linkifiedHtml(text, colour(m_palette->link()));
}

QString RoomDetailsHtmlGenerator::rowHtml(const QString& label, const QString& valueHtml) const
{
    if (label.trimmed().isEmpty() || valueHtml.trimmed().isEmpty())
        return QString();
    // Escaping comes before the blanks are replaced, or the "&" of "&nbsp;" would be escaped too.
    // Cutting the plain label first also keeps the cut from splitting an entity such as "&amp;".
    const QString labelHtml = HtmlUtil::escape(label.left(labelNoBreakLength))
                                  .replace(QLatin1Char(' '), QLatin1String("&nbsp;")) +
                              HtmlUtil::escape(label.mid(labelNoBreakLength));
    return QStringLiteral("<tr><td valign=\"left\" align=\"left\"><font color=\"") +
           colour(m_palette->text(2)) + QStringLiteral("\"><b>") + labelHtml +
           QStringLiteral(":</b></font></td><td valign=\"left\">") + valueHtml +
           QStringLiteral("</td></tr>");
}

QString RoomDetailsHtmlGenerator::iconRowHtml(const QString& label, const QImage& image,
                                              const QString& valueHtml) const
{
    // The image's markup counts as content, so an icon without text still makes a row.
    return rowHtml(label, generateImageHtml(image) + valueHtml);
}

// A location with neither flag nor text gives no row.
QString RoomDetailsHtmlGenerator::locationRowHtml(const GeoLocationInfo& location) const
{
    return generateIconRowHtml(RoomDetailsDialogTexts::location(),
                               CountryInfo::byCode(location.countryCode()).flag(),
                               generateLocationText(location));
}

// The nick name is escaped apart from the title and filled in afterwards, because
// generateTitleHtml() escapes what it is given and would do so twice.
QString RoomDetailsHtmlGenerator::blockTitleHtml(const QString& word, const QString& nickName) const
{
    // One pass of arg(): a "%1" in the nick name is not filled again.
    return generateTitleHtml(word + QStringLiteral(" - %1")).arg(HtmlUtil::escape(nickName));
}

} // namespace room_details_dialog
