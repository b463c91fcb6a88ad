/*
 * Shows when a message was last edited, in a label whose font is derived from the message's, and
 * hides itself if there was no edit.
 */
#include "impl/text_message_edited_time_widget.h"

#include "fonts/typography.h"

namespace text_message_pane_impl {

TextMessageEditedTimeWidget::TextMessageEditedTimeWidget(const TextMessageWidgetData& data,
                                                         QWidget* parent)
    : MLabel(parent)
    , m_data(data)
{
    if (m_data.m_editedUtcMillis == 0) {
        hide();
        return;
    }
    if (parent)
        followFont(parent->font());
    setElided(false);
    setContrastLevel(2);
    // The same in every display language.
    setText(QLatin1String("edited: ") + shortLocalTime(m_data.m_editedUtcMillis));
}

void TextMessageEditedTimeWidget::followFont(const QFont& messageFont)
{
    // Starting from the message's font, not the label's own, keeps repeated calls from shrinking
    // the text further each time.
    QFont smaller = messageFont;
    Typography::scaleFont(0.85, smaller);
    setFont(smaller);
}

} // namespace text_message_pane_impl
