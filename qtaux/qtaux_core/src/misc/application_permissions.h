#pragma once

#include <functional>

class QObject;

enum class ApplicationPermission : int
{
    Camera = 0,
    Microphone = 1,
    ScreenRecording = 2,
};

enum class ApplicationPermissionStatus : int
{
    Undetermined = 0,
    Denied = 1,
    Granted = 2,
};

// Operating-system permissions a feature asks for. This platform grants all of them.
class ApplicationPermissions
{
public:
    using Callback = std::function<void(ApplicationPermissionStatus)>;

    static ApplicationPermissionStatus checkPermission(ApplicationPermission permission);
    static void requestPermission(ApplicationPermission permission, QObject* context,
                                  Callback callback);
    // Calls back on the thread of `context` (of the application when null): at once when
    // that is the calling thread and no queued call is forced, else from its event loop.
    static void deliverStatus(QObject* context, Callback callback,
                              ApplicationPermissionStatus status, bool forceQueued);
};
