/*
 * Switches between the room details and the visitor's navigation as the tab bar directs, and puts
 * the translation settings below them. The details page is made at once; the other two parts are
 * made on demand by navigationsView() and translationsWidget(), which return the same widget
 * afterwards. Two connections watch for the first offer of translation and are dropped once that
 * widget exists.
 */
#include "impl/top_widget.h"

#include "impl/room_auto_translations_widget.h"
#include "impl/room_details.h"
#include "impl/side_bar_scroll_area.h"
#include "impl/top_widget_tab_bar.h"

#include "model.h"
#include "model_event.h"
#include "room.h"
#include "view_context.h"
#include "visitor.h"
#include "visitor_navigations_view.h"
#include "visitor_to_room_relations.h"

#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "widget_util/widget_util.h"

#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace side_bar_impl {

TopWidget::TopWidget(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_tabBar(new TopWidgetTabBar(context, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);

    m_pages = new QStackedLayout;
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_pages->setSpacing(0);
    m_scrollArea = new SideBarScrollArea(this);
    m_roomDetails = new RoomDetails(context, m_scrollArea);
    m_scrollArea->setWidget(m_roomDetails);
    // Must be the first page added: updateCurrentPage() selects the details by index 0.
    m_pages->addWidget(m_scrollArea);
    layout->addLayout(m_pages);

    connect(m_tabBar, &TopWidgetTabBar::tabChanged, this, &TopWidget::updateCurrentPage);
    updateCurrentPage();

    // Until a room offers translation; the widget then follows the rooms itself.
    connect(context, &ViewContext::currentRoomChanged, this,
            &TopWidget::makeTranslationsWidgetWhenOffered);
    // The connection is kept because a lambda cannot be named in a later disconnect().
    m_translationsWatch =
        connect(context->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
            if (event.type() == ModelEventType::RoomTranslationSettingsChanged)
                makeTranslationsWidgetWhenOffered();
        });
    // Covers a room that offers translation already. It must follow the assignment above, or
    // translationsWidget() would have no connection to drop and the watch would stay on.
    makeTranslationsWidgetWhenOffered();
}

VisitorNavigationsView* TopWidget::navigationsView()
{
    if (!m_navigationsView) {
        m_navigationsView = VisitorNavigationsView::createListView(m_context->model(), this);
        m_pages->addWidget(m_navigationsView);
        // Made late, the view would otherwise stand at the end of the focus chain, away from the
        // page it alternates with.
        WidgetUtil::moveInTabOrderAfter(m_scrollArea, m_navigationsView);
    }
    return m_navigationsView;
}

// Makes the widget whether or not translation is offered; makeTranslationsWidgetWhenOffered() is
// the caller that checks first.
RoomAutoTranslationsWidget* TopWidget::translationsWidget()
{
    if (!m_translationsWidget) {
        disconnect(m_context, &ViewContext::currentRoomChanged, this,
                   &TopWidget::makeTranslationsWidgetWhenOffered);
        disconnect(m_translationsWatch);
        m_translationsWidget = new RoomAutoTranslationsWidget(m_context, this);
        // The cast holds because the constructor installs a QVBoxLayout. Added last, the widget
        // stands below the pages.
        static_cast<QVBoxLayout*>(layout())->addWidget(m_translationsWidget);
        WidgetUtil::moveInTabOrderAfter(m_tabBar, m_translationsWidget);
    }
    return m_translationsWidget;
}

void TopWidget::makeTranslationsWidgetWhenOffered()
{
    if (RoomAutoTranslationsWidget::isOffered(m_context))
        translationsWidget();
}

// One selected tab picks its page. With neither selected the tab bar hides and the details show.
// With both reported selected the page stays as it was and the bar is shown.
void TopWidget::updateCurrentPage()
{
    const bool details = m_tabBar->isVisitorDetailsTabSelected();
    const bool navigations = m_tabBar->isNavigationsTabSelected();
    if (details && !navigations) {
        m_pages->setCurrentIndex(0);
    } else if (navigations && !details) {
        // This call makes the view if need be, so m_navigationsView is not null below.
        m_pages->setCurrentWidget(navigationsView());
        // Re-pointed on every change of the tabs, which follow the room and its visitor.
        if (const Room* room = m_context->currentRoom()) {
            if (const Visitor* visitor =
                    m_context->model()->visitorToRoomRelations()->visitorOfRoom(room->roomId()))
                m_navigationsView->setVisitorId(visitor->visitorId());
        }
    } else if (!details && !navigations) {
        m_tabBar->hide();
        m_pages->setCurrentIndex(0);
        return;
    }
    m_tabBar->show();
}

void TopWidget::paintEvent(QPaintEvent*)
{
    const QColor& colour = MPalette::forObject(this)->faintSeparator();
    QPainter painter(this);
    // Drawn before the painter's viewport is changed, which would move this line to the
    // translation settings.
    ImageUtil::drawFrameSides(colour, Qt::BottomEdge, &painter);
    // The pointer is null until the settings are first needed.
    if (m_translationsWidget && m_translationsWidget->isVisible()) {
        // Window and viewport alike: the hairline helper draws along the
        // viewport in unscaled coordinates.
        painter.setViewport(m_translationsWidget->geometry());
        painter.setWindow(m_translationsWidget->geometry());
        ImageUtil::drawFrameSides(colour, Qt::TopEdge, &painter);
    }
}

} // namespace side_bar_impl
