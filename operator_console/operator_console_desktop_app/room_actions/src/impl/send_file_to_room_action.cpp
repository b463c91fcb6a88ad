/*
 * Lets the operator pick one or more files for a room and emits their paths as a signal on the
 * view context, which leaves the sending to whoever listens. The action is enabled only for a room
 * that is not proactive and for which isTalker holds, checked at construction and at each relation
 * type change. The folder of the last accepted choice is kept in the general config and opened
 * next time.
 */
#include "send_file_to_room_action.h"

#include "general_config.h"
#include "main_window.h"
#include "model.h"
#include "room.h"
#include "room_actions_texts.h"
#include "view_context.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>

namespace room_actions_impl {

SendFileToRoomAction::SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsTexts::sendFile(), parent)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+S"), QKeySequence::NativeText));
    updateState();
    followRelationType([this] { updateState(); });
    connect(this, &QAction::triggered, this, &SendFileToRoomAction::chooseAndSend);
}

void SendFileToRoomAction::updateState()
{
    // Switched off first, so the early return below leaves the action disabled.
    setEnabled(false);
    const Room* r = room();
    if (!r) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId());
        return;
    }
    setEnabled(!r->isProactive() && isTalker(r));
}

void SendFileToRoomAction::chooseAndSend()
{
    if (!room()) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(roomId());
        return;
    }
    // The dialog runs its own event loop: the room, the set and this action
    // may all be gone when it returns.
    const qint64 roomId = this->roomId();
    // QPointer turns null if the view context is destroyed during the dialog. From here on only
    // locals are used, not members.
    const QPointer<ViewContext> viewContext = this->viewContext();
    GeneralConfig config = GeneralConfig::getFrom(viewContext->profile());
    QString startFolder = config.m_sendFileDirPath;
    // A remembered folder that has been removed, or a path that is now a file, falls back to the
    // home directory.
    if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir())
        startFolder = QDir::homePath();

    QFileDialog dialog(viewContext->mainWindow(), RoomActionsTexts::chooseFileToSend(), startFolder,
                       QString());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList files = dialog.selectedFiles();
    // Cancelling also leaves the remembered folder as it was.
    if (!accepted || files.isEmpty() || !viewContext)
        return;
    emit viewContext->sendFilesToRoomRequested(roomId, files);
    config.m_sendFileDirPath = dialog.directory().absolutePath();
    config.saveTo(viewContext->profile());
}

} // namespace room_actions_impl
