/*
 * Fills three sections with what is known of the current room's visitor, or shows a single line
 * when there is no current room. The data has two sources: the details of the room's visitor
 * talker, and the visitor that the model relates to the room. updateAll() clears the sections and
 * reads both; model events reread one or both without clearing. Each read first passes
 * showCurrentRoom(), which makes the sections on first need, so the code after it can use their
 * pointers. Address, host and browser come from the visitor only while the room has no visitor
 * talker.
 */
#include "room_details.h"

#include "room_details_context_menu.h"
#include "room_details_general_info.h"
#include "room_details_metrics.h"
#include "room_details_pre_chat_survey_info.h"
#include "room_details_technology_info.h"
#include "room_details_text_label.h"
#include "side_bar_texts.h"

#include "country_info.h"
#include "details_html.h"
#include "model.h"
#include "model_event.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "user_agent_http_header_parser.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_pool.h"
#include "visitor_to_room_relations.h"

#include "html_util/html_util.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"
#include "prime/string_util.h"

#include "widget_util/widget_util.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>

namespace side_bar_impl {

namespace {

// Keys the server sends for its own use; compared without the trailing colons.
const QStringList& hiddenTalkerDetailKeys()
{
    // Built once, on first use. The match is exact and case-sensitive: "Referrer" is hidden,
    // "referrer" would be shown as a field.
    static const QStringList keys{
        QStringLiteral("Referrer"),
        QStringLiteral("visitorSessionId"),
        QStringLiteral("btnHash"),
        QStringLiteral("companyLogin"),
        QStringLiteral("location"),
        QStringLiteral("extraFields"),
        QStringLiteral("isLoadAfterLeavingRoom"),
        QStringLiteral("isLoadedFromBanner"),
        QStringLiteral("family"),
        QStringLiteral("display"),
        QStringLiteral("called-from-url"),
    };
    return keys;
}

} // namespace

RoomDetails::RoomDetails(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    // A child from the start, so that it takes the window's palette at once.
    , m_noChatsLabel(new RoomDetailsTextLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);

    const RoomDetailsMetrics& metrics = roomDetailsMetrics();
    auto* noChatsRow = new QHBoxLayout;
    noChatsRow->setContentsMargins(metrics.margins.left(), metrics.margins.top(),
                                   metrics.margins.right(), 0);
    noChatsRow->setSpacing(0);
    QFont font = QApplication::font();
    font.setPointSizeF(10.5);
    m_noChatsLabel->setFont(font);
    m_noChatsLabel->setPlainText(SideBarTexts::noActiveChats());
    m_noChatsLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_noChatsLabel->setAlignment(Qt::AlignCenter);
    noChatsRow->addWidget(m_noChatsLabel);

    layout->addLayout(noChatsRow);

    // Needs the layout installed above: with a current room already there, this call makes the
    // sections and adds them to it.
    updateAll();
    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomDetails::updateAll);
    connect(viewContext->model(), &Model::modelEvent, this, &RoomDetails::onModelEvent);
    // The lines carry the palette's colours: rebuilt with each new palette.
    new MPaletteFollower(this, [this] { updateAll(); });
}

bool RoomDetails::hasCurrentRoom() const
{
    return m_viewContext->currentRoom() != nullptr;
}

// Takes the text from the sections as they stand and asks the model nothing. It reads the pointers
// directly, since the section getters would build what is missing and are not const.
QString RoomDetails::detailsText() const
{
    // Heading "A" with lines "x" gives "A {", an empty line, "x" and "}"; an empty section keeps
    // its heading and braces.
    const auto block = [](const QString& heading, const QString& lines) -> QString {
        return heading + QStringLiteral(" {\n\n") + lines + QStringLiteral("\n}");
    };
    // Sections not made yet have no lines.
    const auto lines = [this](const auto* section) {
        return section ? section->text() : QString();
    };
    return block(SideBarTexts::visitorDetails(), lines(m_visitorSection)) + QStringLiteral("\n\n") +
           block(SideBarTexts::location(), lines(m_generalSection)) + QStringLiteral("\n\n") +
           block(SideBarTexts::technology(), lines(m_technologySection));
}

// Makes all three sections if there are none yet, so the result is not null even before the first
// current room.
RoomDetailsPreChatSurveyInfo* RoomDetails::visitorSection()
{
    buildSections();
    return m_visitorSection;
}

RoomDetailsGeneralInfo* RoomDetails::generalSection()
{
    buildSections();
    return m_generalSection;
}

RoomDetailsTechnologyInfo* RoomDetails::technologySection()
{
    buildSections();
    return m_technologySection;
}

// The sections wait for the first current room: until then the pane shows
// the no-chats line alone, and the sections took a good part of the side
// bar's making at start.
void RoomDetails::buildSections()
{
    // The three are made together, so one pointer tells for all.
    if (m_visitorSection)
        return;
    m_visitorSection = new RoomDetailsPreChatSurveyInfo(this);
    m_generalSection = new RoomDetailsGeneralInfo(this);
    m_technologySection = new RoomDetailsTechnologyInfo(this);
    // The cast holds because the constructor installs a QVBoxLayout; the sections land below the
    // no-chats row already in it.
    auto* sections = static_cast<QVBoxLayout*>(layout());
    sections->addWidget(m_visitorSection);
    sections->addWidget(m_generalSection);
    sections->addWidget(m_technologySection);
    // In the Tab order where they stood when they were made with the pane.
    WidgetUtil::moveInTabOrderAfter(m_noChatsLabel, m_visitorSection);
    // Each section is the anchor for the next, which gives the order visitor, general, technology.
    WidgetUtil::moveInTabOrderAfter(m_visitorSection, m_generalSection);
    WidgetUtil::moveInTabOrderAfter(m_generalSection, m_technologySection);
    // Starts the new sections in the same cleared state from which updateAll() fills them.
    clearSections();
}

void RoomDetails::clearSections()
{
    if (!m_visitorSection)
        return;
    m_visitorSection->clear();
    m_generalSection->clear();
    m_technologySection->clear();
}

void RoomDetails::contextMenuEvent(QContextMenuEvent* event)
{
    (new RoomDetailsContextMenu(this))->popup();
    // An ignored context menu event would go on to the parent widget.
    event->accept();
}

// The clearing matters because both updates can return early and leave rows unset; without it the
// previous room's values would stay on show.
void RoomDetails::updateAll()
{
    clearSections();
    updateFromTalkerDetails();
    updateFromVisitor();
}

// The gate for both updates: only a true result promises a current room and existing sections. The
// sections stay once made, and are just cleared when the room goes.
bool RoomDetails::showCurrentRoom()
{
    if (!hasCurrentRoom()) {
        clearSections();
        m_noChatsLabel->show();
        return false;
    }
    buildSections();
    m_noChatsLabel->hide();
    return true;
}

void RoomDetails::updateFromTalkerDetails()
{
    if (!showCurrentRoom())
        return;
    const RoomTalker talker = m_viewContext->currentRoom()->visitorTalker();
    if (talker.isNull())
        return;
    RoomDetailsPreChatSurveyInfo::Fields preChatFields;
    // Sorts each pair by its name. "Host Name:" with "host1" is trimmed to "Host Name" and goes to
    // the host row; "Phone:" with "123" matches no known name and becomes a pre-chat field
    // captioned "Phone:".
    for (const auto& [key, value] : talker.talkerDetails().pairs()) {
        // The caption gets one colon back below, so "Phone" and "Phone:" read alike.
        const QString name = StringUtil::trimRightChars(key, QStringLiteral(":"));
        if (value.isEmpty() || hiddenTalkerDetailKeys().contains(name))
            continue;
        if (name == QLatin1String("IP Address")) {
            // Passed on raw: the general section escapes addresses and hosts itself, and escaping
            // here too would show the entities.
            m_generalSection->setIpAddress(value);
        } else if (name == QLatin1String("Browser/OS")) {
            const user_agent_http_header_parser::UserAgentInfo info =
                user_agent_http_header_parser::parse(value);
            m_technologySection->setOs(info.osIcon(), info.osText());
            m_technologySection->setBrowser(info.browserIcon(), info.browserText());
            m_technologySection->setUserAgent(value);
        } else if (name == QLatin1String("Called From")) {
            m_visitorSection->setCalledFrom(linkLine(SideBarTexts::calledFrom(), value));
        } else if (name == QLatin1String("Host Name")) {
            m_generalSection->setHost(value);
        } else {
            // The site's HTML text, shown as the details pages show it.
            preChatFields.append(
                {coloredText(name + QLatin1Char(':')), DetailsHtml::decodeHtmlText(value)});
        }
    }
    // Handed over in one call after the loop, also when the list is empty, so that the section
    // learns when no field is left.
    m_visitorSection->setPreChatFields(preChatFields);
}

void RoomDetails::updateFromVisitor()
{
    if (!showCurrentRoom())
        return;
    const Room* room = m_viewContext->currentRoom();
    const Visitor* visitor =
        m_viewContext->model()->visitorToRoomRelations()->visitorOfRoom(room->roomId());
    // No visitor is related to the room: what the talker details supplied stays as it is.
    if (!visitor)
        return;
    // A visitor with no page yet would get a caption standing alone.
    const QString page = visitor->navigations().lastPage().url();
    // Set before the presence test, so a visitor who is not online still gets the last page.
    m_visitorSection->setCurrentPage(page.isEmpty() ? QString()
                                                    : linkLine(SideBarTexts::currentPage(), page));
    // The rows below are refreshed only for an online visitor. On a later event for one who has
    // left, they keep what they last held, as nothing here clears them.
    if (visitor->presenceStatus() != VisitorPresenceStatus::Online)
        return;

    const GeoLocationInfo& location = visitor->geoLocationInfo();
    m_generalSection->setLocation(CountryInfo::byCode(location.countryCode()).flag(),
                                  DetailsHtml::locationText(location));
    m_generalSection->setLocalTime(DetailsHtml::localTimeText(location));
    const ReferrerDisplayInfo& referrer = visitor->referrerDisplayInfo();
    QString referrerHtml;
    // The search phrase, if there is one, becomes the label, with the referrer as the target;
    // otherwise the referrer is both. For "Unknown" the markup stays empty, and the row gets no
    // text.
    if (visitor->referrer() != QLatin1String("Unknown"))
        referrerHtml = linkHtml(visitor->referrer(), referrer.searchPhrase().isEmpty()
                                                         ? visitor->referrer()
                                                         : referrer.searchPhrase());
    m_generalSection->setReferrer(referrer.icon(), referrerHtml);

    RoomDetailsPreChatSurveyInfo::Fields customFields;
    for (const auto& [key, value] : visitor->customFields().pairs()) {
        customFields.append({coloredText(DetailsHtml::decodeHtmlText(key) + QLatin1Char(':')),
                             DetailsHtml::decodeHtmlText(value)});
    }
    m_visitorSection->setCustomFields(customFields);

    // With a visitor talker present, updateFromTalkerDetails() owns these rows; writing them here
    // as well would replace its values at each visitor event.
    if (room->visitorTalker().isNull()) {
        const UserAgentDisplayInfo& userAgent = visitor->userAgentDisplayInfo();
        m_generalSection->setIpAddress(visitor->ipAddress());
        m_generalSection->setHost(visitor->hostName());
        m_technologySection->setOs(userAgent.osIcon(), userAgent.osDisplayText());
        m_technologySection->setBrowser(userAgent.browserIcon(), userAgent.browserDisplayText());
        m_technologySection->setUserAgent(visitor->userAgent());
    }
}

// Talker updates for other rooms are dropped by id. Visitor events are not matched to a visitor:
// they simply lead to a fresh read for the current room.
void RoomDetails::onModelEvent(const ModelEvent& event)
{
    const ModelEventType type = event.type();
    if (type == ModelEventType::TalkersUpdated) {
        const Room* room = m_viewContext->currentRoom();
        if (room && static_cast<const TalkersUpdatedModelEvent&>(event).roomId() == room->roomId())
            updateFromTalkerDetails();
    } else if (type == ModelEventType::VisitorPoolCleared) {
        updateFromTalkerDetails();
        updateFromVisitor();
    } else if (type == ModelEventType::VisitorPoolUpdated ||
               type == ModelEventType::VisitorPoolLoadingFinished ||
               type == ModelEventType::VisitorMonitoringChanged ||
               type == ModelEventType::VisitorToRoomRelationUpdated) {
        updateFromVisitor();
    }
}

// The colour is fixed in the markup when the line is made, so a later palette change does not
// reach it. HexArgb puts the alpha first: an opaque mid grey is written #ff808080.
QString RoomDetails::coloredText(const QString& text) const
{
    return QStringLiteral("<font color=") +
           MPalette::forObject(this)->text(2).name(QColor::HexArgb) + QLatin1Char('>') +
           HtmlUtil::escape(text) + QStringLiteral("</font>");
}

QString RoomDetails::linkHtml(const QString& href, const QString& text) const
{
    return DetailsHtml::linkHtml(href, text, MPalette::forObject(this)->link().name());
}

// The url is both target and label. The space after the caption is part of the coloured text.
QString RoomDetails::linkLine(const QString& caption, const QString& url) const
{
    return QStringLiteral("<p>") + coloredText(caption + QLatin1Char(' ')) + linkHtml(url, url) +
           QStringLiteral("</p>");
}

} // namespace side_bar_impl
