#pragma once

#include "impl/text_message_widget_data.h"

#include "mlabel/m_label.h"

namespace text_message_pane_impl {

// "edited: " and the time of the last edit, small and faint, under the
// content; hidden for a message never edited.
class TextMessageEditedTimeWidget : public MLabel
{
public:
    TextMessageEditedTimeWidget(const TextMessageWidgetData& data, QWidget* parent);

private:
    TextMessageWidgetData m_data;
};

} // namespace text_message_pane_impl
