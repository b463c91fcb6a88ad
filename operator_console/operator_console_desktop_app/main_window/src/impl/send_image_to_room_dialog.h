#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

class FilesTransferDialog;
class MButton;
class ModelEvent;
class QLabel;
class TopSplitter;
class ViewContext;

namespace main_window_impl {

class MainWindowImpl;

// Offers an image a view wants in a room: sent as a PNG upload through the
// window's files transfer dialog, copied to the clipboard, or dropped. Send
// is on only while the operator talks in the room. Deleted when closed.
class SendImageToRoomDialog : public QWidget
{
public:
    SendImageToRoomDialog(qint64 roomId, const QImage& image, MainWindowImpl* mainWindow);
    ~SendImageToRoomDialog() override;

    // Enables Send exactly while the operator is a talker in the room.
    void adjust();
    void onSendButtonClicked();

    QLabel* previewLabel() const { return m_previewLabel; }
    MButton* sendButton() const { return m_sendButton; }
    MButton* copyToClipboardButton() const { return m_copyToClipboardButton; }
    MButton* closeButton() const { return m_closeButton; }

    // The numbers the file names are made of; null restores the global generator.
    static void setRandomSourceForTesting(std::function<quint64()> source);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onModelEvent(const ModelEvent& modelEvent);
    // The new file's path, or empty after a logged failure.
    QString saveImage() const;

    // What it needs of the window, taken at construction: the window itself
    // may be half destroyed when the panel goes with it.
    QPointer<ViewContext> m_viewContext;
    QPointer<FilesTransferDialog> m_filesTransferDialog;
    QPointer<TopSplitter> m_topSplitter;
    qint64 m_roomId;
    QImage m_image;
    QLabel* m_previewLabel;
    MButton* m_sendButton;
    MButton* m_copyToClipboardButton;
    MButton* m_closeButton;
};

} // namespace main_window_impl
