#include "impl/text_message_pane_icons.h"

#include "icons/svg_icon.h"

#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace or a member; registering
// twice is harmless.
static void initTextMessagePaneResources()
{
    Q_INIT_RESOURCE(text_message_pane);
}

namespace text_message_pane_impl {

const SvgIcon& Icons::imagePreview()
{
    static const SvgIcon icon = [] {
        initTextMessagePaneResources();
        return SvgIcon::fromFile(QStringLiteral(":/text_message_pane/image-preview.svg"));
    }();
    return icon;
}

} // namespace text_message_pane_impl
