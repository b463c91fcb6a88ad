/*
 * Passes links and folders to the desktop after a check of its own for each. Both paths end in
 * openWithDesktop(), where a backend set by the caller takes precedence.
 */
#include "links/link_opener.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

LinkOpener::Backend& backend()
{
    static LinkOpener::Backend instance;
    return instance;
}

bool openWithDesktop(const QUrl& url)
{
    if (backend())
        return backend()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace

// A relative URL has an empty scheme and is refused as well.
bool LinkOpener::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto");
}

bool LinkOpener::open(const QUrl& url)
{
    if (!isAllowed(url)) {
        qWarning() << "Link not opened, scheme not allowed:" << url.scheme();
        return false;
    }
    return openWithDesktop(url);
}

bool LinkOpener::openFolder(const QString& folderPath)
{
    const QFileInfo folder(folderPath);
    if (!folder.isDir()) {
        qWarning() << "Folder not opened, not a folder:" << folderPath;
        return false;
    }
    // Made absolute, since a relative path would not give a complete file URL. This goes past
    // isAllowed(), which refuses the file scheme; the isDir() check stands in for it.
    const QUrl url = QUrl::fromLocalFile(folder.absoluteFilePath());
    return openWithDesktop(url);
}

void LinkOpener::setBackend(Backend newBackend)
{
    backend() = std::move(newBackend);
}
