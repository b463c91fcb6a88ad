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

    // Smaller than the message's font; its own font does not follow the
    // message's by itself, so the message hands each change on.
    void followFont(const QFont& messageFont);

private:
    TextMessageWidgetData m_data;
};

} // namespace text_message_pane_impl
