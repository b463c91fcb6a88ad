/*
 * Emits the clipboard's image as a send request for a room on the view context. The action is
 * enabled only while the room exists, is not proactive, isTalker holds and the clipboard offers an
 * image. That is worked out at construction, on relation type changes and after clipboard changes;
 * the image itself is fetched only on trigger.
 */
#include "send_image_from_clipboard_action.h"

#include "model.h"
#include "room.h"
#include "room_actions_texts.h"
#include "view_context.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>

namespace room_actions_impl {

SendImageFromClipboardAction::SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext,
                                                           QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::sendImageFromClipboard(), parent)
{
    updateState();
    followRelationType([this] { updateState(); });
    // Some clipboard owners announce before their data can be read: look again a little later.
    const auto recheck = [this] {
        // Each signal queues three checks: on the next event loop turn, then after about 100 ms
        // and 1000 ms. With this as the context object, checks still pending are dropped when the
        // action is destroyed.
        for (int delay : {0, 100, 1000})
            QTimer::singleShot(delay, this, [this] { updateState(); });
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, recheck);
    // This signal also reports other modes, such as the X11 selection; updateState looks at the
    // clipboard proper only.
    connect(clipboard, &QClipboard::changed, this, recheck);
    connect(this, &QAction::triggered, this, [this] {
        const QImage image = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
        // The content may have changed since the last check, or its format may not decode; both
        // give a null image.
        if (image.isNull()) {
            qCritical() << "No image in clipboard";
            return;
        }
        emit this->viewContext()->sendImageToRoomRequested(this->roomId(), image);
    });
}

void SendImageFromClipboardAction::updateState()
{
    setEnabled(false);
    const Room* r = room();
    if (!r) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId());
        return;
    }
    if (r->isProactive())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    setEnabled(data && data->hasImage() && isTalker(r));
}

} // namespace room_actions_impl
