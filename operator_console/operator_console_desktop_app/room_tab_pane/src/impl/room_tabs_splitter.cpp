/*
 * Stacks the talker section over the monitor section and keeps the boundary between them per
 * profile. Folding or unfolding the upper section moves the boundary, while the lower section's
 * fold leaves it alone. The position is saved only while the upper section is unfolded, so the
 * small extent of a folded one never replaces it.
 */
#include "impl/room_tabs_splitter.h"

#include "impl/room_tabs_section_widget.h"

#include "profile.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "ui_prefs/ui_prefs.h"

namespace room_tab_pane_impl {

namespace {

// Outside the range of real positions, so a saved 0 is still told from no entry.
constexpr int nothingSaved = -1;

UiPrefs boundaryPrefs(const QString& profileName)
{
    return UiPrefs(profileName, QStringLiteral("RoomTabsSplitter"));
}

const QString& extentKey()
{
    static const QString key = QStringLiteral("PreferableMasterExtent");
    return key;
}

} // namespace

RoomTabsSplitter::RoomTabsSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_profileName(viewContext->profile()->profileName())
    , m_talkerSection(new RoomTabsSectionWidget(viewContext, RoomRelationType::Talker, this))
    , m_monitorSection(new RoomTabsSectionWidget(viewContext, RoomRelationType::Monitor, this))
{
    const DpiInfo dpi(this);
    setOrientation(Qt::Vertical);
    setBoundaryWidgetMarginBefore(dpi.scaled(4));
    setBoundaryWidgetMarginAfter(dpi.scaled(4));
    // The same 40 as the section header's fixed height, so a section squeezed to its minimum still
    // shows its header.
    setFirstWidgetMinimumSize(dpi.scaled(40));
    setSecondWidgetMinimumSize(dpi.scaled(40));
    setFirstWidget(m_talkerSection);
    setSecondWidget(m_monitorSection);
    connect(m_talkerSection, &RoomTabsSectionWidget::stateChanged, this,
            &RoomTabsSplitter::restoreBoundary);
    // The sections applied their saved folds while being constructed, before the connection above,
    // so the first placement has to be asked for here.
    restoreBoundary();
}

RoomTabsSplitter::~RoomTabsSplitter()
{
    saveBoundary();
}

void RoomTabsSplitter::saveState() const
{
    saveBoundary();
    m_talkerSection->saveState();
    m_monitorSection->saveState();
}

void RoomTabsSplitter::restoreBoundary()
{
    const int saved = boundaryPrefs(m_profileName).intValue(extentKey(), nothingSaved);
    // With no saved position the splitter's own layout stands, folded or not.
    if (saved == nothingSaved)
        return;
    // Folded, the section keeps its minimum extent: its header.
    setBoundaryPosition(m_talkerSection->isExpanded() ? saved : 0);
}

void RoomTabsSplitter::saveBoundary() const
{
    // With 300 saved, folding sets the position to 0; writing that back would leave nothing to
    // return to on unfolding.
    if (m_talkerSection->isExpanded())
        boundaryPrefs(m_profileName).setIntValue(extentKey(), storedBoundaryPosition());
}

} // namespace room_tab_pane_impl
