#pragma once

#include <QObject>
#include <QString>

namespace live_update_impl {

class LiveUpdateImpl;

// Starts the verified setup program on its own and asks the console to quit,
// so that it can install the new version. A child of the service; lives only
// through start().
class LiveUpdateInstallerStarter : public QObject
{
    Q_OBJECT

public:
    LiveUpdateInstallerStarter(LiveUpdateImpl* liveUpdateImpl, const QString& setupFilePath);

    // Refuses a file that is not directly in the private setup folder.
    // Makes the file executable for its owner and starts it directly, as this
    // user, in its own folder, with no arguments and no shell. Only when it
    // started is applicationQuitRequired() emitted; otherwise the error is shown
    // in a box and the console keeps running.
    // Returns whether it started.
    bool start();

private:
    LiveUpdateImpl* m_liveUpdateImpl;
    QString m_setupFilePath;
};

} // namespace live_update_impl
