/*
 * Joins a title switch and a scrolled room list into one section and keeps the title's room count
 * current from model events. The fold state is read from the UI preferences at the end of
 * construction and written back on saveState and on destruction. A change of the switch hides or
 * shows the list and is passed on as stateChanged, which lets an owner adapt its layout.
 */
#include "impl/room_tabs_section_widget.h"

#include "impl/room_tab_list_widget.h"
#include "impl/room_tab_pane_scroll_area.h"
#include "impl/room_tabs_section_header_switch.h"
#include "room_tab_pane_texts.h"

#include "model.h"
#include "model_event.h"
#include "profile.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

#include "ui_prefs/ui_prefs.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

namespace {

// Both sections store under this one name; stateKey keeps their entries apart.
const QString& uiPrefsName()
{
    static const QString name = QStringLiteral("RoomTabsSectionHeaderSwitch");
    return name;
}

} // namespace

RoomTabsSectionWidget::RoomTabsSectionWidget(ViewContext* viewContext,
                                             RoomRelationType relationType, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_relationType(relationType)
    // The profile may be gone by the time the section is destroyed.
    , m_profileName(viewContext->profile()->profileName())
    , m_headerSwitch(new RoomTabsSectionHeaderSwitch(this))
    , m_listWidget(new RoomTabListWidget(viewContext, relationType, nullptr))
    , m_scrollArea(new RoomTabPaneScrollArea(m_listWidget, this))
{
    // Connected before the saved state is applied at the end of the constructor, so a section
    // saved as folded hides its list at once.
    m_headerSwitch->setControlledWidget(m_scrollArea);
    connect(m_headerSwitch, &MCheckBox::toggled, this, &RoomTabsSectionWidget::stateChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_headerSwitch);
    layout->addWidget(m_scrollArea);

    updateTitle();
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabsSectionWidget::onModelEvent);
    // Without a saved value the section starts unfolded. The stateChanged this may cause comes
    // before the creator can connect to it, so the creator has to read isExpanded itself.
    m_headerSwitch->setChecked(UiPrefs(m_profileName, uiPrefsName()).boolValue(stateKey(), true));
}

RoomTabsSectionWidget::~RoomTabsSectionWidget()
{
    // The switch is a child widget and is deleted only later, by the QWidget destructor, so its
    // state can still be read here.
    saveState();
}

bool RoomTabsSectionWidget::isExpanded() const
{
    return m_headerSwitch->isChecked();
}

void RoomTabsSectionWidget::saveState() const
{
    UiPrefs(m_profileName, uiPrefsName()).setBoolValue(stateKey(), isExpanded());
}

QString RoomTabsSectionWidget::stateKey() const
{
    // The relation's name comes first, so the Talker and Monitor sections do not overwrite each
    // other's entry.
    return m_relationType.name() + QLatin1String("-IsChecked");
}

void RoomTabsSectionWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeleted:
        updateTitle();
        break;
    case ModelEventType::RoomCreated:
        onRoomCreatedModelEvent(static_cast<const RoomCreatedModelEvent&>(event));
        break;
    case ModelEventType::RoomRelationTypeChanged:
        onRoomRelationTypeChangedModelEvent(
            static_cast<const RoomRelationTypeChangedModelEvent&>(event));
        break;
    default:
        break;
    }
}

void RoomTabsSectionWidget::onRoomCreatedModelEvent(const RoomCreatedModelEvent& event)
{
    // The room is looked up by id and may not be found; then nothing unfolds, but the count is
    // still refreshed.
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(event.roomId());
    if (room && room->relationType() == RoomRelationType::Talker)
        expand();
    updateTitle();
}

void RoomTabsSectionWidget::onRoomRelationTypeChangedModelEvent(
    const RoomRelationTypeChangedModelEvent& event)
{
    // Only a step from monitoring to talking unfolds. Other changes of relation just move the
    // counts.
    if (event.newRelationType() == RoomRelationType::Talker &&
        event.oldRelationType() == RoomRelationType::Monitor)
        expand();
    updateTitle();
}

void RoomTabsSectionWidget::expand()
{
    // Goes through the switch rather than the list, so the list's visibility, stateChanged and the
    // state saved later all follow.
    if (!m_headerSwitch->isChecked())
        m_headerSwitch->setChecked(true);
}

void RoomTabsSectionWidget::updateTitle()
{
    QString title;
    switch (m_relationType.value()) {
    case RoomRelationType::Talker:
        title = RoomTabPaneTexts::myChats();
        break;
    case RoomRelationType::Monitor:
        title = RoomTabPaneTexts::monitoredChats();
        break;
    default:
        title = QStringLiteral("Other Chats");
        break;
    }
    // Counted afresh from the pool each time, so no running total can drift. Three rooms give "My
    // Chats (3)", none the bare title.
    const int count = m_viewContext->model()->roomPool()->countRoomsByRelationType(m_relationType);
    if (count > 0)
        title += QStringLiteral(" (%1)").arg(count);
    m_headerSwitch->setText(title);
}

} // namespace room_tab_pane_impl
