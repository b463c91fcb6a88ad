/*
 * Turns the URLs of pasted or dropped data into paths of files on disk. Folders are expanded by a
 * recursive walk that is bounded both by a file limit, counted anew for each URL, and by depth.
 */
#include "impl/local_files.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

namespace text_message_editor_gui_impl {

bool LocalFiles::hasExistingLocalFile(const QMimeData* source)
{
    const QList<QUrl> urls = source->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile()))
            return true;
    }
    return false;
}

QStringList LocalFiles::localFilePaths(const QMimeData* source, int maxFilesPerUrl)
{
    QStringList paths;
    const QList<QUrl> urls = source->urls();
    for (const QUrl& url : urls) {
        // A URL that is not local gives an empty path, which names nothing.
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (path.isEmpty())
            continue;
        const QFileInfoList files = collectFiles(QFileInfo(path), maxFilesPerUrl);
        for (const QFileInfo& file : files)
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

QFileInfoList LocalFiles::collectFiles(const QFileInfo& info, int limit)
{
    return collectFiles(info, limit, 0);
}

QFileInfoList LocalFiles::collectFiles(const QFileInfo& info, int limit, int depth)
{
    QFileInfoList files;
    if (limit <= 0)
        return files;
    // Links to files count as files. A path that is neither file nor folder, such as one that does
    // not exist, falls through to an empty list.
    if (info.isFile()) {
        files.append(info);
        return files;
    }
    // The starting folder has depth 0, so folders at depths 0 to 32 are read.
    if (!info.isDir() || depth > MaxFolderDepth)
        return files;
    const QFileInfoList entries =
        QDir(info.absoluteFilePath())
            .entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // A sub-folder gets only what is left of the limit: with a limit of 10 and 7 files found,
        // it may add 3, so the total stays within the limit.
        if (entry.isFile())
            files.append(entry);
        else if (entry.isDir() && !entry.isSymLink())
            files.append(collectFiles(entry, limit - int(files.size()), depth + 1));
        if (files.size() >= limit)
            break;
    }
    return files;
}

} // namespace text_message_editor_gui_impl
