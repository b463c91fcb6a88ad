#include "mmenu/impl/action_widget_label.h"
#include "palette_watcher/m_palette_follower.h"

#include "maction/m_action.h"
#include "mmenu/action_widget.h"

#include "fonts/typography.h"
#include "palette/m_palette.h"
#include "text/mnemonic_text.h"

#include <QAction>
#include <QEvent>

namespace action_widget_impl {

ActionWidgetLabel::ActionWidgetLabel(QAction* action, QWidget* parent)
    : MLabel(parent)
    , m_action(action)
{
    if (action)
        connect(action, &QAction::changed, this, &ActionWidgetLabel::refresh);
    new MPaletteFollower(this, [this] { refresh(); });
    refresh();
}

ActionWidgetLabel::~ActionWidgetLabel() = default;

// A pop-up takes the palette of the window it opens in, after its rows were
// made: the new palette arrives as a palette change.
bool ActionWidgetLabel::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        refresh();
    return MLabel::event(event);
}

void ActionWidgetLabel::refresh()
{
    if (!m_action)
        return;
    setText(mnemonicShown(m_action->text()));
    setFont(Typography::instance().menuFont());
    setElided(true);
    // The contrast level speaks only while no colour is set, so a disabled
    // destructive action fades like any other.
    const bool enabled = m_action->isEnabled();
    if (enabled && MAction::isDestructive(m_action))
        setTextColor(MPalette::forObject(this)->isDark() ? QColor(0xff0000) : QColor(0xd00000));
    else
        setTextColor(QColor());
    setContrastLevel(enabled ? 0 : 5);
    update();
}

} // namespace action_widget_impl
