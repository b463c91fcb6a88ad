/*
 * Shows the room of one visitor as an HTML table and keeps it in step with the model. A new
 * visitor id, a relevant model event, a palette change and showing the page all lead to
 * updateHtmlView(), which takes a document from generateHtml() and touches the browser only if it
 * differs from the last one. That last document is also what the page goes on showing after the
 * visitor has left the room. The buttons and the context menu both work through the same Actions
 * object.
 */
#include "impl/room_details_dialog_impl.h"

#include "impl/room_details_dialog_actions.h"
#include "impl/room_details_dialog_context_menu.h"
#include "impl/room_details_dialog_texts.h"
#include "impl/room_details_html_generator.h"

#include "model.h"
#include "model_event.h"
#include "room.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_to_room_relations.h"

#include "graphics/dpi_info.h"
#include "links/link_opener.h"
#include "mbutton/m_button.h"
#include "mscroll/m_scroll_bar.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_follower.h"

#include <QAction>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace room_details_dialog {

// The order counts: Actions needs the browser, and the buttons connect to actions that Actions
// creates.
RoomDetailsDialogImpl::RoomDetailsDialogImpl(ViewContext* viewContext, int reserved,
                                             QWidget* parent)
    : RoomDetailsView(parent)
    , m_viewContext(viewContext)
    , m_reserved(reserved)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_browser = new QTextBrowser(this);
    m_browser->setFrameShape(QFrame::NoFrame);
    // Clicks reach onUrlClicked, which hands them to the shared opener.
    m_browser->setOpenLinks(false);
    // Makes the browser emit customContextMenuRequested instead of opening its standard menu.
    m_browser->setContextMenuPolicy(Qt::CustomContextMenu);
    m_browser->setVerticalScrollBar(new MScrollBar(Qt::Vertical, m_browser));
    m_browser->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, m_browser));
    connect(m_browser, &QWidget::customContextMenuRequested, this,
            &RoomDetailsDialogImpl::onShowContextMenu);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &RoomDetailsDialogImpl::onUrlClicked);
    layout->addWidget(m_browser);

    // The lambda looks the room up at each call, so a save uses the visitor shown at that moment.
    m_actions = new Actions(viewContext, m_browser, [this] { return room(); });

    const DpiInfo dpi(this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(dpi.scaled(4));
    buttons->setContentsMargins(dpi.scaled(QMargins(4, 4, 4, 4)));
    m_saveButton = new MButton(RoomDetailsDialogTexts::saveAs(), this);
    m_copyButton = new MButton(RoomDetailsDialogTexts::copyToClipboard(), this);
    connect(m_saveButton, &MButton::clicked, m_actions->saveRoomDetailsAction(), &QAction::trigger);
    connect(m_copyButton, &MButton::clicked, m_actions->copyRoomDetailsAction(), &QAction::trigger);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_copyButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(viewContext->model(), &Model::modelEvent, this, &RoomDetailsDialogImpl::onModelEvent);
    // Also when the page comes under another window's palette.
    new MPaletteFollower(this, [this] { updateHtmlView(); });
}

void RoomDetailsDialogImpl::setVisitorId(qint64 visitorId)
{
    m_visitorId = visitorId;
    updateHtmlView();
}

// Looked up afresh each time and not stored, since the relation can change with the model. Callers
// have to expect null.
const Room* RoomDetailsDialogImpl::room() const
{
    return m_viewContext->model()->visitorToRoomRelations()->roomOfVisitor(m_visitorId);
}

// Only these changes lead to a rebuild. If the page comes to show data from another part of the
// model, its event has to be added here.
void RoomDetailsDialogImpl::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::OperatorPoolUpdated:
    case ModelEventType::VisitorPoolUpdated:
    case ModelEventType::TalkersUpdated:
    case ModelEventType::VisitorToRoomRelationUpdated:
        updateHtmlView();
        break;
    default:
        break;
    }
}

void RoomDetailsDialogImpl::onShowContextMenu(const QPoint&)
{
    (new RoomDetailsDialogContextMenu(m_actions, m_browser))->popup();
}

void RoomDetailsDialogImpl::onUrlClicked(const QUrl& url)
{
    LinkOpener::open(url);
}

void RoomDetailsDialogImpl::updateHtmlView()
{
    const QString document = generateHtml();
    // Setting the same text again would lose the selection and the scroll position.
    if (document == m_lastDocument)
        return;
    m_lastDocument = document;
    QScrollBar* scrollBar = m_browser->verticalScrollBar();
    // setHtml() replaces the document and loses the scroll position, so it is read before and set
    // after. The scroll bar limits the value to its range if the new page is shorter.
    const int position = scrollBar->value();
    m_browser->setHtml(document);
    scrollBar->setValue(position);
}

void RoomDetailsDialogImpl::showEvent(QShowEvent* event)
{
    RoomDetailsView::showEvent(event);
    updateHtmlView();
}

// Builds the page and updates the state it depends on: the last room, the kept location and the
// frozen flag. Without a room the result is an empty table.
QString RoomDetailsDialogImpl::generateHtml()
{
    const QString start = QStringLiteral("<html><body><table cellpadding=\"2\" >");
    const QString end = QStringLiteral("</table></body></html>");
    const Room* room = this->room();
    if (!room)
        return start + end;

    const Model* model = m_viewContext->model();
    const Visitor* visitor = model->visitorToRoomRelations()->visitorOfRoom(room->roomId());
    // Another room starts afresh, so neither the location nor the frozen page of the previous
    // visitor carries over. The id is -1 until the first room is shown.
    if (m_lastRoomId == -1 || m_lastRoomId != room->roomId()) {
        m_lastRoomId = room->roomId();
        m_keptLocation = GeoLocationInfo();
        m_frozen = false;
    }

    RoomDetailsHtmlGenerator generator(model, MPalette::forObject(this));
    // The visitor left since the last full build: the page goes on showing them.
    if (m_frozen && !generator.hasVisitorTalker(room))
        return m_lastDocument;
    // True while a visitor talks in the room. On the next build without one, the check above
    // returns the last document, which updateHtmlView() finds unchanged, and the flag stays set
    // until a visitor talks again or the room changes.
    m_frozen = generator.hasVisitorTalker(room);
    // The visitor can be missing while the room is still there; the location from an earlier build
    // is then used again.
    if (visitor)
        m_keptLocation = visitor->geoLocationInfo();
    generator.setLocation(m_keptLocation);
    return start + generator.generateRoomTalkersHtml(room, false) +
           generator.generateRoomTalkersHtml(room, true) + end;
}

} // namespace room_details_dialog

#include "moc_room_details_dialog_impl.cpp"
