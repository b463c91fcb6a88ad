/*
 * Builds a visitor window in which three checkable buttons act as tabs over a stack of pages. A
 * new visitor id goes to all three pages, and both that call and model events about rooms or
 * visitors end in updateRoomDetailsButton(), which enables the room tab only while the visitor has
 * a room. The checked button and the visible page are separate states, so code that switches pages
 * has to set both.
 */
#include "impl/visitor_details_view_impl.h"

#include "impl/visitor_details_view_texts.h"
#include "impl/visitor_general_info_pane.h"

#include "model.h"
#include "model_event.h"
#include "room_details_view.h"
#include "view_context.h"
#include "visitor_navigations_view.h"
#include "visitor_to_room_relations.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace visitor_details_view_impl {

VisitorDetailsViewImpl::VisitorDetailsViewImpl(ViewContext* viewContext, QWidget* parent)
    : VisitorDetailsView(parent)
    , m_viewContext(viewContext)
{
    // Closing the window deletes it, so a pointer kept by a caller is invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(VisitorDetailsViewTexts::visitorDetails());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Auto-exclusive buttons form a group through their common parent, so all three have to be
    // children of this view. Checking one then unchecks the others.
    const auto tabButton = [this](const QString& text) {
        auto* button = new MButton(text, this);
        button->setButtonStyle(MButtonStyleLight::defaultStyle());
        button->setAutoExclusive(true);
        button->setCheckable(true);
        // Uses clicked, which setChecked() does not emit, so the show methods can check a button
        // without coming back into onButtonClicked().
        connect(button, &MButton::clicked, this, &VisitorDetailsViewImpl::onButtonClicked);
        return button;
    };
    m_generalInfoButton = tabButton(VisitorDetailsViewTexts::generalInfo());
    m_navigationsButton = tabButton(VisitorDetailsViewTexts::navigations());
    m_roomDetailsButton = tabButton(VisitorDetailsViewTexts::roomDetails());
    m_generalInfoButton->setChecked(true);

    const DpiInfo dpi(this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(dpi.scaled(4));
    buttons->setContentsMargins(0, dpi.scaled(4), 0, dpi.scaled(4));
    buttons->addWidget(m_generalInfoButton);
    buttons->addWidget(m_navigationsButton);
    buttons->addWidget(m_roomDetailsButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    Model* model = viewContext->model();
    m_generalInfoPage = new VisitorGeneralInfoPane(model, this);
    m_navigationsPage =
        VisitorNavigationsView::createTableView(viewContext->profile(), model, this);
    m_roomDetailsPage = RoomDetailsView::create(viewContext, 0, this);

    m_pages = new QStackedLayout;
    m_pages->setContentsMargins(0, 0, 0, 0);
    // The first page added becomes the current one, so this order has to agree with the button
    // checked above.
    m_pages->addWidget(m_generalInfoPage);
    m_pages->addWidget(m_navigationsPage);
    m_pages->addWidget(m_roomDetailsPage);
    layout->addLayout(m_pages);

    // Connected last, so the handler finds the buttons and pages in place.
    connect(model, &Model::modelEvent, this, &VisitorDetailsViewImpl::onModelEvent);
}

// Serves outside callers and clicks alike. After a click the button is already checked, and
// checking it again has no effect.
void VisitorDetailsViewImpl::showGeneralInfo()
{
    m_generalInfoButton->setChecked(true);
    m_pages->setCurrentWidget(m_generalInfoPage);
}

void VisitorDetailsViewImpl::showNavigations()
{
    m_navigationsButton->setChecked(true);
    m_pages->setCurrentWidget(m_navigationsPage);
}

void VisitorDetailsViewImpl::setVisitorId(qint64 visitorId)
{
    // Stored before the button update below, which looks up the room by this member.
    m_visitorId = visitorId;
    m_generalInfoPage->setVisitorId(visitorId);
    m_navigationsPage->setVisitorId(visitorId);
    m_roomDetailsPage->setVisitorId(visitorId);
    updateRoomDetailsButton();
}

QSize VisitorDetailsViewImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(600, 350));
}

QSize VisitorDetailsViewImpl::minimumSizeHint() const
{
    // Equal to the preferred size, so a layout that holds the view does not squeeze it below that.
    return sizeHint();
}

void VisitorDetailsViewImpl::onButtonClicked()
{
    // Set only while a signal is being delivered; a direct call gets null and matches no button.
    const QObject* button = sender();
    if (button == m_generalInfoButton) {
        showGeneralInfo();
    } else if (button == m_navigationsButton) {
        showNavigations();
    } else if (button == m_roomDetailsButton) {
        m_roomDetailsButton->setChecked(true);
        m_pages->setCurrentWidget(m_roomDetailsPage);
    }
}

void VisitorDetailsViewImpl::onModelEvent(const ModelEvent& event)
{
    // The event's own visitor or room is not examined. Each of these types triggers a new lookup
    // for the current visitor, and other types are ignored.
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
    case ModelEventType::RoomCreated:
    case ModelEventType::VisitorPoolUpdated:
    case ModelEventType::VisitorToRoomRelationUpdated:
    case ModelEventType::VisitorPoolCleared:
        updateRoomDetailsButton();
        break;
    default:
        break;
    }
}

// A room that appears only enables the tab and does not open it, so the operator stays on the
// current page.
void VisitorDetailsViewImpl::updateRoomDetailsButton()
{
    if (m_viewContext->model()->visitorToRoomRelations()->roomOfVisitor(m_visitorId)) {
        m_roomDetailsButton->setEnabled(true);
        return;
    }
    // Away from a page that has nothing left to show before its button goes.
    if (m_roomDetailsButton->isChecked())
        showGeneralInfo();
    m_roomDetailsButton->setEnabled(false);
}

} // namespace visitor_details_view_impl

#include "moc_visitor_details_view_impl.cpp"
