/*
 * Builds the two tab buttons and keeps them in step with the current room. A room change or a
 * visitor event leads to updateTabs(), which sets what is enabled and checked and then emits
 * tabChanged(); a click emits the same signal directly. Listeners learn the outcome by asking the
 * two isSelected methods, since the signal carries no tab.
 */
#include "impl/top_widget_tab_bar.h"

#include "impl/top_widget_button_style.h"
#include "side_bar_texts.h"

#include "model.h"
#include "model_event.h"
#include "room.h"
#include "view_context.h"
#include "visitor_to_room_relations.h"

#include "mbutton/m_button.h"

#include <QHBoxLayout>
#include <QLabel>

namespace side_bar_impl {

namespace {

// Auto-exclusive buttons exclude each other only among siblings, so both tabs must be given the
// same parent.
MButton* createTabButton(const QString& text, QWidget* parent)
{
    auto* button = new MButton(parent);
    button->setText(text);
    button->setButtonStyle(TopWidgetButtonStyle::instance());
    button->setCheckable(true);
    button->setAutoExclusive(true);
    return button;
}

} // namespace

TopWidgetTabBar::TopWidgetTabBar(ViewContext* context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* row = new QWidget(this);
    row->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_visitorDetailsButton = createTabButton(SideBarTexts::visitorDetails(), row);
    m_navigationsButton = createTabButton(SideBarTexts::navigations(), row);
    // Checked from the start: with neither selected the bar hides itself, and
    // a first room whose visitor is known would never show it.
    m_visitorDetailsButton->setChecked(true);
    auto* separator = new QLabel(QStringLiteral("|"), row);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    rowLayout->addWidget(m_visitorDetailsButton, 0, Qt::AlignRight);
    rowLayout->addWidget(separator);
    rowLayout->addWidget(m_navigationsButton, 0, Qt::AlignLeft);
    layout->addWidget(row);

    connect(context, &ViewContext::currentRoomChanged, this, &TopWidgetTabBar::updateTabs);
    connect(m_visitorDetailsButton, &MButton::clicked, this, &TopWidgetTabBar::tabChanged);
    connect(m_navigationsButton, &MButton::clicked, this, &TopWidgetTabBar::tabChanged);
    connect(context->model(), &Model::modelEvent, this, &TopWidgetTabBar::onModelEvent);
    // Sets the state for the room that is already current. The signal it emits reaches nobody yet,
    // so the creator has to read the first selection itself.
    updateTabs();
}

bool TopWidgetTabBar::isVisitorDetailsTabSelected() const
{
    // The enabled test matters because without a room the button stays checked but disabled; no
    // tab then counts as selected.
    return m_visitorDetailsButton->isEnabled() && m_visitorDetailsButton->isChecked();
}

bool TopWidgetTabBar::isNavigationsTabSelected() const
{
    return m_navigationsButton->isEnabled() && m_navigationsButton->isChecked();
}

void TopWidgetTabBar::onModelEvent(const ModelEvent& event)
{
    const ModelEventType type = event.type();
    if (type == ModelEventType::VisitorPoolUpdated ||
        type == ModelEventType::VisitorPoolLoadingFinished ||
        type == ModelEventType::VisitorMonitoringChanged ||
        type == ModelEventType::VisitorToRoomRelationUpdated ||
        type == ModelEventType::VisitorPoolCleared)
        updateTabs();
}

void TopWidgetTabBar::updateTabs()
{
    if (const Room* room = m_context->currentRoom()) {
        m_visitorDetailsButton->setEnabled(true);
        // Navigations need a known visitor. Without one the details tab takes over, even if the
        // operator had chosen the other.
        if (m_context->model()->visitorToRoomRelations()->visitorOfRoom(room->roomId())) {
            m_navigationsButton->setEnabled(true);
        } else {
            m_navigationsButton->setEnabled(false);
            // Checked first: an exclusive group does not let go of its checked button until
            // another one is checked.
            m_visitorDetailsButton->setChecked(true);
            m_navigationsButton->setChecked(false);
        }
    } else {
        // The checks are left alone, so the operator's choice is still there when a room comes
        // back.
        m_visitorDetailsButton->setEnabled(false);
        m_navigationsButton->setEnabled(false);
    }
    // Sent even when nothing changed, so listeners must cope with repeats.
    emit tabChanged();
}

} // namespace side_bar_impl
