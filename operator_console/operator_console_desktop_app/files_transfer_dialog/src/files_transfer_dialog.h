#pragma once

#include <QStringList>
#include <QWidget>

class Model;
class Network;
class Profile;

// The files transfer manager window of one profile: a top-level window that
// lists the files sent into the profile's chat rooms and uploads them. The main
// window creates it once, calls shutdown() and destroys it before the model and
// the network go.
class FilesTransferDialog : public QWidget
{
    Q_OBJECT

public:
    static FilesTransferDialog* create(Model* model, Profile* profile, Network* network);

    // A new button that opens nothing by itself and shows the overall upload
    // progress; the caller owns it through the parent.
    virtual QWidget* createFilesTransferButton(QWidget* parent) = 0;
    // Stops following the pool and aborts the running uploads.
    virtual void shutdown() = 0;

public slots:
    // Queues the files, then shows, raises and activates the window.
    virtual void sendFilesToRoom(qlonglong roomId, const QStringList& fileList,
                                 bool deleteFilesAfterUpload) = 0;

protected:
    FilesTransferDialog() = default;
};
