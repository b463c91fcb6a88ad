/*
 * Stacks the top widget over the canned responses in a vertical splitter and passes the latter's
 * signals on as its own. The boundary position is read from the profile's preferences at the end
 * of construction and written back in the destructor, through the same name and key.
 */
#include "impl/side_bar_impl.h"

#include "impl/top_widget.h"

#include "canned_responses_view.h"
#include "profile.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "graphics/image_util.h"
#include "palette/m_palette.h"
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"
#include "ui_prefs/ui_prefs.h"

#include <QPainter>
#include <QVBoxLayout>

namespace side_bar_impl {

SideBarImpl::SideBarImpl(ViewContext* context, QWidget* parent)
    : SideBar(parent)
    , m_profileName(context->profile()->profileName())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_splitter = new SplitterWidget(this);
    m_splitter->setOrientation(Qt::Vertical);
    m_cannedResponsesView = CannedResponsesView::create(context, this);
    m_topWidget = new TopWidget(context, this);
    m_splitter->setFirstWidget(m_topWidget);
    m_splitter->setSecondWidget(m_cannedResponsesView);
    // No handle: the boundary stays where the profile keeps it, out of the
    // operator's reach.
    if (SplitterBoundaryBaseWidget* handle = m_splitter->boundaryWidget())
        handle->hide();
    layout->addWidget(m_splitter);

    // Signal to signal: listeners need to know SideBar and not the view inside it.
    connect(m_cannedResponsesView, &CannedResponsesView::cannedResponseItemActionPerformed, this,
            &SideBar::cannedResponseItemActionPerformed);
    connect(m_cannedResponsesView, &CannedResponsesView::insertCannedResponseTextRequested, this,
            &SideBar::insertCannedResponseTextRequested);
    restoreState();
}

// The splitter is a child widget, deleted by the QWidget destructor after this body, so its
// position can still be read here.
SideBarImpl::~SideBarImpl()
{
    saveState();
}

QString SideBarImpl::uiPrefsName()
{
    return QStringLiteral("SideBarImpl");
}

// Part of the stored format, as is uiPrefsName(): changing either would leave saved positions
// unread and bring back the default.
QString SideBarImpl::topExtentKey()
{
    return QStringLiteral("VerticalSplitter-PreferableMasterExtent");
}

UiPrefs SideBarImpl::uiPrefs() const
{
    return UiPrefs(m_profileName, uiPrefsName());
}

void SideBarImpl::restoreState()
{
    // The default applies when the profile holds no value. It is given for 96 DPI and scaled to
    // the widget's screen.
    m_splitter->setBoundaryPosition(uiPrefs().intValue(topExtentKey(), DpiInfo(this).scaled(265)));
}

void SideBarImpl::saveState()
{
    uiPrefs().setIntValue(topExtentKey(), m_splitter->storedBoundaryPosition());
}

void SideBarImpl::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::forObject(this);
    QPainter painter(this);
    // The background comes first, as it would cover the line on the left edge.
    painter.fillRect(rect(), palette->bg(2));
    ImageUtil::drawFrameSides(palette->faintSeparator(), Qt::LeftEdge, &painter);
}

} // namespace side_bar_impl
