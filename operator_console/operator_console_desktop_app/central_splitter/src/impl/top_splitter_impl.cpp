/*
 * Lays out the central splitter first and a side bar second, the latter only while the profile's
 * ViewConfig asks for it. The constructor and profile updates both go through updateSideBar, which
 * compares the wanted state with m_sideBarPlace and acts only on a difference. Requests for text
 * and focus are handed down through the workspace splitter to its room stack, and end here while
 * there is no stack.
 */
#include "impl/top_splitter_impl.h"

#include "impl/central_splitter.h"
#include "impl/room_splitter_stacked_widget.h"
#include "impl/workspace_splitter.h"
#include "pane_place.h"

#include "profile.h"
#include "profile_updated_event.h"
#include "side_bar.h"
#include "view_config.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

namespace central_splitter_impl {

TopSplitterImpl::TopSplitterImpl(ViewContext* context, QWidget* parent)
    : TopSplitter(parent)
    , m_context(context)
    , m_centralSplitter(new CentralSplitter(context, this))
{
    setOrientation(Qt::Horizontal);
    // The position counts from the right end and so is the side bar's width: 320 in a splitter
    // 1000 wide puts the side bar at x 680.
    setPositionFromStart(false);
    setBoundaryWidgetMarginBeforeDip(0);
    setBoundaryWidgetMarginAfterDip(10);
    setFirstWidget(m_centralSplitter);
    connect(context->profile(), &Profile::profileUpdated, this, &TopSplitterImpl::onProfileUpdated);
    updateSideBar();
}

void TopSplitterImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    if (!(ViewConfig::getFrom(event.oldConfigSections()) ==
          ViewConfig::getFrom(event.newConfigSections())))
        updateSideBar();
}

void TopSplitterImpl::updateSideBar()
{
    const bool visible = ViewConfig::getFrom(m_context->profile()).m_isSideBarVisible;
    if (visible && !m_sideBarPlace) {
        m_sideBarPlace = new PanePlace(this);
        // A side bar made anew comes back at its own width, whatever the
        // boundary was dragged to before.
        setBoundaryPosition(DpiInfo(this).scaled(320));
        setSecondWidget(m_sideBarPlace);
        SideBar* sideBar = SideBar::create(m_context, m_sideBarPlace);
        m_sideBarPlace->setPane(sideBar);
        connect(sideBar, &SideBar::insertCannedResponseTextRequested, this,
                &TopSplitterImpl::insertTextIntoCurrentInputPane);
    } else if (!visible && m_sideBarPlace) {
        // The pane goes with its place, and the QPointer turns null by itself, which lets a later
        // call build a new one.
        delete m_sideBarPlace;
    }
}

void TopSplitterImpl::insertTextIntoCurrentInputPane(const QString& text)
{
    if (RoomSplitterStackedWidget* stack = m_centralSplitter->workspaceSplitter()->roomStack())
        stack->insertTextIntoCurrentInputPane(text);
}

void TopSplitterImpl::focusInputPane()
{
    if (RoomSplitterStackedWidget* stack = m_centralSplitter->workspaceSplitter()->roomStack())
        stack->focusInputPane();
}

} // namespace central_splitter_impl
