/*
 * Puts the room tabs to the left of the workspace, restoring the boundary between them on
 * construction and saving it on destruction.
 */
#include "impl/central_splitter.h"

#include "impl/left_pane.h"
#include "impl/splitter_position.h"
#include "impl/workspace_splitter.h"

#include "profile.h"
#include "view_context.h"

#include "graphics/dpi_info.h"

namespace central_splitter_impl {

CentralSplitter::CentralSplitter(ViewContext* context, QWidget* parent)
    : SplitterWidget(parent)
    , m_context(context)
    , m_profile(context->profile())
    , m_leftPane(new LeftPane(context, this))
    , m_workspaceSplitter(new WorkspaceSplitter(context, this))
{
    setOrientation(Qt::Horizontal);
    setBoundaryWidgetMarginBeforeDip(0);
    setBoundaryWidgetMarginAfterDip(10);
    setFirstWidget(m_leftPane);
    setSecondWidget(m_workspaceSplitter);
    // The key has to match the one in the destructor. The default of 200 is scaled to this
    // widget's DPI.
    restoreSplitterPosition(this, context, QStringLiteral("CentralSplitter"),
                            DpiInfo(this).scaled(200));
}

CentralSplitter::~CentralSplitter()
{
    // The profile is a guarded pointer, so it reads as null if the profile was deleted first.
    saveSplitterPosition(this, m_profile, QStringLiteral("CentralSplitter"));
}

} // namespace central_splitter_impl
