#pragma once

#include "mbutton/m_button.h"

class ViewContext;

namespace left_tool_bar_impl {

// Opens the prices page; shown only while the account has a default billing
// message.
class BillingButton : public MButton
{
    Q_OBJECT

public:
    BillingButton(ViewContext* viewContext, QWidget* parent);

private:
    void updateVisibility();

    ViewContext* m_viewContext;
};

} // namespace left_tool_bar_impl
