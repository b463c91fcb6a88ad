/*
 * Builds the column of view buttons and keeps the check mark on the current view. A button's
 * position in m_buttons is its view's index. A click sets the view in the view context, whose
 * currentViewChanged signal moves the mark, so changes made elsewhere are followed too.
 */
#include "impl/tab_buttons_widget.h"

#include "impl/chats_button.h"
#include "impl/left_tool_bar_button_style.h"
#include "impl/left_tool_bar_icons.h"

#include "model.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include <QDebug>
#include <QVBoxLayout>

namespace left_tool_bar_impl {

TabButtonsWidget::TabButtonsWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    const Icons& icons = Icons::instance();
    // Has to come first: chatsButton() casts the first entry.
    m_buttons.append(new ChatsButton(viewContext, this));
    // These get indexes 1 to 4, so their order has to match CurrentViewIndex; two swapped entries
    // would open each other's views.
    const std::pair<const SvgIcon&, const QString&> others[] = {
        {icons.team, ViewCommonsTexts::team()},
        {icons.visitors, ViewCommonsTexts::visitors()},
        {icons.geoLocationMap, ViewCommonsTexts::location()},
        {icons.events, ViewCommonsTexts::events()},
    };
    for (const auto& [icon, toolTip] : others) {
        auto* button = new MButton(icon, this);
        button->setButtonStyle(LeftToolBarButtonStyle::defaultStyle());
        button->setToolTip(toolTip);
        button->setCheckable(true);
        button->setClickOnPress(true);
        m_buttons.append(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (MButton* button : m_buttons) {
        layout->addWidget(button);
        connect(button, &MButton::clicked, this, &TabButtonsWidget::onButtonClicked);
    }
    // Marked by hand, as the signal connected below reports only later changes.
    m_buttons.first()->setChecked(true);

    connect(viewContext, &ViewContext::currentViewChanged, this, &TabButtonsWidget::checkButtonOf);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        // A new room brings the chats forward from whichever view is shown.
        if (event.type() == ModelEventType::RoomCreated)
            m_viewContext->setCurrentViewIndex(CurrentViewIndex::Chats);
    });
}

ChatsButton* TabButtonsWidget::chatsButton() const
{
    return static_cast<ChatsButton*>(m_buttons.first());
}

void TabButtonsWidget::onButtonClicked()
{
    // sender() is null when the slot is called directly and not through a signal.
    auto* button = qobject_cast<MButton*>(sender());
    if (!button) {
        qCritical() << "button == nullptr";
        return;
    }
    const qsizetype index = m_buttons.indexOf(button);
    if (index < 0) {
        qCritical() << "Unhandled button";
        return;
    }
    // The visitors button is at position 2, for example, and so selects CurrentViewIndex(2).
    m_viewContext->setCurrentViewIndex(CurrentViewIndex(int(index)));
    // A click on the view already shown unchecked its button and changed no view.
    checkButtonOf(m_viewContext->currentViewIndex());
}

void TabButtonsWidget::checkButtonOf(CurrentViewIndex index)
{
    // Goes through all the buttons because the one checked before has to be cleared as well.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(CurrentViewIndex(i) == index);
}

} // namespace left_tool_bar_impl
