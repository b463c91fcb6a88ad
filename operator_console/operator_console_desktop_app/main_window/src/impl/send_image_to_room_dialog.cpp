/*
 * Shows a preview of an image and lets the operator send it to one room or copy it. Sending looks
 * the room up again, writes the image as a PNG under a random name into the private temporary
 * folder and passes the path to the files transfer dialog. The helpers at the top guard that
 * write: they accept only a folder private to this user and never reuse a taken name. Model events
 * keep the Send button in step with the operator's relation to the room.
 */
#include "impl/send_image_to_room_dialog.h"

#include "impl/main_window_impl.h"
#include "main_window_texts.h"

#include "central_widget.h"
#include "files_transfer_dialog.h"
#include "impl/app_dirs.h"
#include "model.h"
#include "room.h"
#include "room_model_events.h"
#include "room_pool.h"
#include "top_splitter.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "mbutton/m_button.h"
#include "widget_util/widget_util.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <unistd.h>

namespace main_window_impl {

namespace {

// One source shared by all dialogs. While it is empty, nextRandomNumber() uses Qt's global
// generator.
std::function<quint64()>& randomSourceForTesting()
{
    static std::function<quint64()> source;
    return source;
}

quint64 nextRandomNumber()
{
    const std::function<quint64()>& source = randomSourceForTesting();
    return source ? source() : QRandomGenerator::global()->generate64();
}

// Only a real folder of this user that nobody else may enter takes the
// file: one swapped for a link could hand the picture to someone else.
bool isOwnPrivateDir(const QString& path)
{
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. The mask 077 covers all
    // rights of group and others: mode 0700 gives 0 and passes, 0750 gives 050 and fails.
    struct stat info;
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// With lstat a dangling link counts as taken too; QFile::exists would follow it and report the
// name as free.
bool isTaken(const QString& path)
{
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// The runtime folder may be cleaned while the program runs; a folder that is
// gone is made again, private, and anything else in its place is left alone.
bool ensureOwnPrivateDir(const QString& path)
{
    // The result of mkdir is not needed, because the check below judges whatever is there now.
    // Only the last level is made: with a missing parent the call fails, and so does the check.
    if (!path.isEmpty() && !isTaken(path))
        mkdir(QFile::encodeName(path).constData(), S_IRWXU);
    return isOwnPrivateDir(path);
}

// Enough for any folder that is not being filled on purpose.
constexpr int fileNameAttempts = 16;

} // namespace

SendImageToRoomDialog::SendImageToRoomDialog(qint64 roomId, const QImage& image,
                                             MainWindowImpl* mainWindow)
    : QWidget(mainWindow)
    , m_viewContext(mainWindow->viewContext())
    , m_filesTransferDialog(mainWindow->filesTransferDialog())
    , m_topSplitter(mainWindow->centralWidget()->topSplitter())
    , m_roomId(roomId)
    , m_image(image)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(MainWindowTexts::sendScreenshotToCurrentChatRoom());

    m_sendButton = new MButton(MainWindowTexts::send(), this);
    m_copyToClipboardButton = new MButton(MainWindowTexts::copyToClipboard(), this);
    m_closeButton = new MButton(MainWindowTexts::close(), this);
    connect(m_sendButton, &MButton::clicked, this, &SendImageToRoomDialog::onSendButtonClicked);
    connect(m_copyToClipboardButton, &MButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setImage(m_image, QClipboard::Clipboard); });
    connect(m_closeButton, &MButton::clicked, this, &QWidget::close);
    // The operator's relation to the room can change while the panel is open.
    connect(mainWindow->viewContext()->model(), &Model::modelEvent, this,
            &SendImageToRoomDialog::onModelEvent);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(dpi.scaled(12));

    auto* previewRow = new QHBoxLayout();
    previewRow->setSpacing(0);
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->setAlignment(Qt::AlignCenter);
    // Drawn at the screen's pixel ratio, so the preview stays sharp.
    const qreal ratio = devicePixelRatioF();
    // The image is fitted into the box in device pixels. At ratio 2 and a DPI scale of 1 the box
    // is 640x400, so a 1920x1080 image becomes 640x360 and is shown as 320x180.
    QPixmap preview = QPixmap::fromImage(m_image.scaled(
        dpi.scaled(QSize(320, 200)) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    preview.setDevicePixelRatio(ratio);
    m_previewLabel = new QLabel(this);
    m_previewLabel->setPixmap(preview);
    previewRow->addWidget(m_previewLabel);
    layout->addLayout(previewRow);

    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(dpi.scaled(12));
    buttonRow->addWidget(m_sendButton);
    buttonRow->addWidget(m_copyToClipboardButton);
    buttonRow->addWidget(m_closeButton);
    layout->addLayout(buttonRow);

    // Sets the first state of Send, so the button has to exist by now; later events report only
    // changes.
    adjust();
}

SendImageToRoomDialog::~SendImageToRoomDialog() = default;

void SendImageToRoomDialog::setRandomSourceForTesting(std::function<quint64()> source)
{
    randomSourceForTesting() = std::move(source);
}

void SendImageToRoomDialog::adjust()
{
    if (!m_viewContext)
        return;
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        // The button keeps its state here; onSendButtonClicked() looks for the room again before
        // it sends.
        qCritical().noquote() << ModelUtil::roomNotFoundMessage(m_roomId);
        return;
    }
    m_sendButton->setEnabled(room->relationType() == RoomRelationType::Talker);
}

void SendImageToRoomDialog::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::RoomRelationTypeChanged)
        return;
    // The type check above is what makes this cast valid.
    if (static_cast<const RoomRelationTypeChangedModelEvent&>(modelEvent).roomId() == m_roomId)
        adjust();
}

void SendImageToRoomDialog::onSendButtonClicked()
{
    if (!m_viewContext)
        return;
    // Looked up by id on each click, since a pointer kept from construction could outlive the
    // room.
    const Room* room = m_viewContext->model()->roomPool()->findRoomById(m_roomId);
    if (!room) {
        qCritical("room == nullptr");
        return;
    }
    // The operator is told to invite the visitor first, and the panel stays open with the image.
    if (room->isProactive()) {
        MainWindowImpl::showCannotTransferFile(
            MainWindowTexts::cannotTransferFileInviteVisitorFirst());
        return;
    }
    const QString path = saveImage();
    // After a failed save the panel stays open, so the image can still be copied or sent again.
    if (path.isEmpty())
        return;
    m_filesTransferDialog->sendFilesToRoom(m_roomId, {path}, true);
    // Closing also schedules the deletion of the panel, so it comes last.
    close();
}

QString SendImageToRoomDialog::saveImage() const
{
    const QString dirPath = view_commons_impl::AppDirs::instance().tempDirPath;
    if (!ensureOwnPrivateDir(dirPath)) {
        qCritical().noquote() << "QDir::mkpath() failed:" << dirPath;
        return QString();
    }
    QString path;
    // Only a taken name is worth another attempt. Any other failure to open, or a failure to
    // write, would meet the next name as well and ends the loop.
    for (int attempt = 0; attempt < fileNameAttempts; ++attempt) {
        // The number is written in hexadecimal: 255 gives ff.png, and 64 bits give at most 16
        // digits.
        path = dirPath + QLatin1Char('/') + QString::number(nextRandomNumber(), 16) +
               QStringLiteral(".png");
        // A taken name, a planted link included, is never written through.
        QFile file(path);
        // NewOnly makes the check and the creation one step, so no other process can slip a file
        // in between. isTaken() only finds out afterwards why the open failed.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (isTaken(path))
                continue;
            break;
        }
        if (m_image.save(&file, "png", -1))
            return path;
        // Leaves no half-written picture behind.
        file.remove();
        break;
    }
    // Also reached when all 16 names were taken; path is then the last one tried.
    qCritical().noquote() << "Cannot save file:" << path;
    return QString();
}

void SendImageToRoomDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WidgetUtil::setFocusLater(m_sendButton);
}

void SendImageToRoomDialog::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding can happen while the window is being torn down, when the splitter may already be gone
    // and the pointer null.
    if (m_topSplitter)
        m_topSplitter->focusInputPane();
}

} // namespace main_window_impl
