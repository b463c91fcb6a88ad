#pragma once

#include <functional>

class QUrl;

// The one way the program opens a link: http, https, ftp and mailto links go
// to the desktop's handler; any other scheme (file, javascript, custom
// handlers) is refused and logged, so text from a peer cannot start programs.
class LinkOpener
{
public:
    using Backend = std::function<bool(const QUrl&)>;

    // False when refused or when the desktop could not open it.
    static bool open(const QUrl& url);
    // Shows a local folder in the desktop's file manager; anything but an
    // existing folder (a file that could be run, a remote path) is refused.
    static bool openFolder(const QString& folderPath);
    static bool isAllowed(const QUrl& url);

    // Replaces the desktop, for tests; an empty function restores it.
    static void setBackend(Backend backend);
};
