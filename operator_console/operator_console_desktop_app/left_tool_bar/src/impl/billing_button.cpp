#include "impl/billing_button.h"

#include "impl/left_tool_bar_button_style.h"
#include "impl/left_tool_bar_icons.h"

#include "global_actions.h"
#include "model.h"
#include "view_context.h"

#include <QAction>

namespace left_tool_bar_impl {

BillingButton::BillingButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
{
    setIcon(Icons::instance().billing);
    QAction* prices = viewContext->globalActions()->pricesAction();
    setAction(prices, false);
    setButtonStyle(LeftToolBarButtonStyle::defaultStyle());
    // The binding shows the button with its action at every change of the
    // action; the billing message decides, so this runs after it.
    connect(prices, &QAction::changed, this, &BillingButton::updateVisibility);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::BillingMessagesChanged)
            updateVisibility();
    });
    updateVisibility();
}

void BillingButton::updateVisibility()
{
    setVisible(m_viewContext->model()->billingMessages().contains(BillingMessageType::Default));
}

} // namespace left_tool_bar_impl
