/*
 * Shows a room stack or an intro page as first widget and, under some conditions, an info pane
 * place as second. Model, network and profile signals are filtered and then all end in
 * updateLayout, which works from the current state and not from the event, so that it can run any
 * number of times and changes only what differs. The boundary is restored at the end of
 * construction and saved in the destructor.
 */
#include "impl/workspace_splitter.h"

#include "impl/room_splitter_stacked_widget.h"
#include "impl/splitter_position.h"
#include "info_pane_place.h"
#include "intro_page.h"

#include "model.h"
#include "model_event.h"
#include "network.h"
#include "network_event.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "room_pool.h"
#include "view_config.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

namespace central_splitter_impl {

WorkspaceSplitter::WorkspaceSplitter(ViewContext* context, QWidget* parent)
    : SplitterWidget(parent)
    , m_context(context)
    , m_profile(context->profile())
{
    setOrientation(Qt::Vertical);
    connect(context->model(), &Model::modelEvent, this, &WorkspaceSplitter::onModelEvent);
    connect(context->network(), &Network::networkEvent, this, &WorkspaceSplitter::onNetworkEvent);
    connect(context->profile(), &Profile::profileUpdated, this,
            &WorkspaceSplitter::onProfileUpdated);
    updateLayout();
    // The default counts only when nothing is stored; scaled for the screen, 200 becomes 300 at
    // 144 dpi.
    restoreSplitterPosition(this, context, QStringLiteral("WorkspaceSplitter"),
                            DpiInfo(this).scaled(200));
}

WorkspaceSplitter::~WorkspaceSplitter()
{
    saveSplitterPosition(this, m_profile, QStringLiteral("WorkspaceSplitter"));
}

void WorkspaceSplitter::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::RoomCreated || event.type() == ModelEventType::RoomDeleted)
        updateLayout();
}

void WorkspaceSplitter::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
        updateLayout();
}

void WorkspaceSplitter::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (!(ViewConfig::getFrom(event.oldConfigSections()) ==
          ViewConfig::getFrom(event.newConfigSections())))
        updateLayout();
}

void WorkspaceSplitter::updateLayout()
{
    if (m_context->model()->roomPool()->isEmpty()) {
        if (m_roomStack) {
            // A pane of the last room may be on the call stack of this very
            // event: hidden and cut off now, deleted later.
            RoomSplitterStackedWidget* stack = m_roomStack;
            // The stack lives on for a while, so the QPointer would not turn null by itself;
            // roomStack() has to report null from here on.
            m_roomStack = nullptr;
            // Without these two the stack would go on following rooms while it waits for its
            // deletion.
            m_context->disconnect(stack);
            m_context->model()->disconnect(stack);
            // No longer one of the splitter's widgets, whenever it goes.
            stack->disconnect(this);
            stack->hide();
            stack->deleteLater();
        }
        if (!m_introPage) {
            m_introPage = IntroPage::create(m_context, this);
            setFirstWidget(m_introPage);
        }
    } else {
        // Does nothing when the page is already gone, as on each pass after the first room.
        delete m_introPage;
        if (!m_roomStack) {
            m_roomStack = new RoomSplitterStackedWidget(m_context, this);
            setFirstWidget(m_roomStack);
        }
    }

    const NetworkState state = m_context->network()->networkState();
    const bool split = ViewConfig::getFrom(m_context->profile()).m_isSplitModeEnabled &&
                       (state == NetworkState::LoggedIn || state == NetworkState::Reconnecting);
    if (!split) {
        delete m_infoPanePlace;
        return;
    }
    if (!m_infoPanePlace) {
        m_infoPanePlace = new InfoPanePlace(m_context, this);
        // The place remembers this and applies it to the pane it makes when it first shows.
        m_infoPanePlace->setTabBarVisible(true);
        setSecondWidget(m_infoPanePlace);
    }
}

} // namespace central_splitter_impl
