#pragma once

#include <QFileInfoList>
#include <QStringList>

class QMimeData;

namespace text_message_editor_gui_impl {

// The local files that pasted or dropped data name.
class LocalFiles
{
public:
    // Whether a URL of the data is a local file or folder that exists.
    static bool hasExistingLocalFile(const QMimeData* source);
    // The absolute paths of the files of each URL in order, at most
    // maxFilesPerUrl for each; a folder gives the files found in it and below.
    static QStringList localFilePaths(const QMimeData* source, int maxFilesPerUrl);
    // The file itself, or up to limit files of the folder and its sub-folders
    // in the file system's order. Hidden entries and folders reached through a
    // symbolic link are left out, and the walk goes no deeper than
    // MaxFolderDepth: a link back to an ancestor would never end.
    static QFileInfoList collectFiles(const QFileInfo& info, int limit);

    static constexpr int MaxFolderDepth = 32;

private:
    static QFileInfoList collectFiles(const QFileInfo& info, int limit, int depth);
};

} // namespace text_message_editor_gui_impl
