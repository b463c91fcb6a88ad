#include "send_file_to_room_action.h"

#include "general_config.h"
#include "main_window.h"
#include "model.h"
#include "room.h"
#include "room_actions_texts.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "view_context.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>

namespace room_actions_impl {

SendFileToRoomAction::SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : QAction(RoomActionsTexts::sendFile(), parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+S"), QKeySequence::NativeText));
    updateState();
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::RoomRelationTypeChanged &&
            static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == m_roomId)
            updateState();
    });
    connect(this, &QAction::triggered, this, &SendFileToRoomAction::chooseAndSend);
}

void SendFileToRoomAction::updateState()
{
    setEnabled(false);
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    setEnabled(!room->isProactive() && room->relationType() == RoomRelationType::Talker);
}

void SendFileToRoomAction::chooseAndSend()
{
    if (!m_viewContext->model()->roomPool()->containsRoomId(m_roomId)) {
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    // The dialog runs its own event loop: the room, the set and this action
    // may all be gone when it returns.
    const qint64 roomId = m_roomId;
    const QPointer<ViewContext> viewContext = m_viewContext;
    GeneralConfig config = GeneralConfig::getFrom(viewContext->profile());
    QString startFolder = config.m_sendFileDirPath;
    if (startFolder.isEmpty() || !QFileInfo(startFolder).isDir())
        startFolder = QDir::homePath();

    QFileDialog dialog(viewContext->mainWindow(), RoomActionsTexts::chooseFileToSend(), startFolder,
                       QString());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    const QStringList files = dialog.selectedFiles();
    if (!accepted || files.isEmpty() || !viewContext)
        return;
    emit viewContext->sendFilesToRoomRequested(roomId, files);
    config.m_sendFileDirPath = dialog.directory().absolutePath();
    config.saveTo(viewContext->profile());
}

} // namespace room_actions_impl
