/*
 * Takes a screenshot through a helper object and emits the image as a send request for the room on
 * the view context. Whether the snipping tool is available is checked when the state is set and
 * again on trigger, as the answer may differ by then.
 */
#include "snipping_tool_action.h"

#include "main_window.h"
#include "room_actions_texts.h"
#include "screen_snipping/screen_snipping_helper.h"
#include "screen_snipping/screen_snipping_tool.h"
#include "view_context.h"

#include <QImage>

namespace room_actions_impl {

SnippingToolAction::SnippingToolAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::takeAScreenshot(), parent)
{
    updateState();
    followRelationType([this] { updateState(); });
    connect(this, &QAction::triggered, this, [this] {
        if (!ScreenSnippingTool::isAvailable())
            return;
        auto* helper = new ScreenSnippingHelper(this->viewContext()->mainWindow(), this);
        // With this as the context object, an image that arrives after the action is gone is not
        // sent.
        connect(helper, &ScreenSnippingHelper::screenshotReady, this, [this](const QImage& image) {
            emit this->viewContext()->sendImageToRoomRequested(this->roomId(), image);
        });
    });
}

void SnippingToolAction::updateState()
{
    // Without a room the enabled state stays as it was.
    if (const Room* r = room())
        setEnabled(ScreenSnippingTool::isAvailable() && isTalker(r));
}

} // namespace room_actions_impl
