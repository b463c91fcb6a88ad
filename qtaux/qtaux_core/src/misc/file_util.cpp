/*
 * Hashes, reads and copies files and creates folders. Hashing and whole-file reading share
 * openExisting() and readBlocks(), which passes content on in blocks of at most 16 KiB, so hashing
 * a large file takes no more memory than a small one. Their output parameters are written only on
 * success. Copying returns no result, and the folder functions answer with a bool.
 */
#include "misc/file_util.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kBlockSize = 0x4000;

bool openExisting(QFile& file)
{
    if (!file.exists()) {
        qCritical() << "File does not exist:" << file.fileName() << ".";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot open file:" << file.fileName() << ".";
        return false;
    }
    return true;
}

// Reads to the end of the file, handing each block to `consume`.
template <typename Consume>
bool readBlocks(QFile& file, Consume consume)
{
    // Left uninitialised because read() fills it; consumers get only the first `count` bytes.
    QByteArray block(kBlockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 count = file.read(block.data(), kBlockSize);
        if (count < 0) {
            qCritical() << "file.read(..) failed;";
            return false;
        }
        if (count == 0)
            return true;
        consume(block.constData(), count);
    }
}

} // namespace

bool FileUtil::int64HashCode(const QString& path, qint64* hash)
{
    if (!QFile::exists(path)) {
        qCritical() << "File does not exist:" << path << ".";
        return false;
    }
    return int64HashCode(path, 0, QFileInfo(path).size(), hash);
}

// Covers the bytes from startIndex up to but not including endIndex, each step being h * 31 +
// byte. The bytes 97 and 98 give 97 * 31 + 98 = 3105; an empty range gives 0.
bool FileUtil::int64HashCode(const QString& path, qint64 startIndex, qint64 endIndex, qint64* hash)
{
    QFile file(path);
    if (!openExisting(file))
        return false;
    if (startIndex < 0 || endIndex < 0 || startIndex > endIndex) {
        qCritical() << "Invalid startIndex or/and endIndex: startIndex=" << startIndex
                    << ", endIndex=" << endIndex
                    << ". Must be: startIndex >= 0 && endIndex >= 0 && startIndex <= endIndex.";
        return false;
    }
    if (endIndex > file.size()) {
        qCritical() << "Value of endIndex is greated then file size. endIndex=" << endIndex
                    << ", file.GetLength()=" << file.size();
        return false;
    }
    if (!file.seek(startIndex)) {
        qCritical() << "Cannot seek to" << startIndex << "bytes.";
        return false;
    }

    // Unsigned arithmetic gives the wrapping of two's complement without overflow.
    quint64 h = 0;
    qint64 position = startIndex;
    const bool read = readBlocks(file, [&](const char* bytes, qint64 count) {
        // Bytes count as signed: 0xFF adds -1, not 255. The position test keeps bytes past
        // endIndex out, since readBlocks() runs to the end of the file.
        for (qint64 i = 0; i < count && position < endIndex; ++i, ++position)
            h = h * 31 + quint64(qint64(qint8(bytes[i])));
    });
    if (!read)
        return false;
    // The file may have shrunk since the size check; a hash over fewer bytes must not pass as
    // complete.
    if (position != endIndex) {
        qCritical() << "End of file reached at" << position << "byte while endIndex=" << endIndex
                    << ".";
        return false;
    }
    *hash = qint64(h);
    return true;
}

bool FileUtil::readAll(const QString& path, QByteArray* data)
{
    QFile file(path);
    if (!openExisting(file))
        return false;
    // Collected separately so that the caller's data stays unchanged when a read fails midway.
    QByteArray result;
    if (!readBlocks(file, [&](const char* bytes, qint64 count) { result.append(bytes, count); }))
        return false;
    *data = result;
    return true;
}

QString FileUtil::toShortPathName(const QString& path)
{
    return path;
}

void FileUtil::copyDirRecursively(const QString& sourceDir, const QString& targetDir)
{
    const QDir source(sourceDir);
    if (!source.exists())
        return;
    QDir target(targetDir);
    // mkdir() makes only the last level, so the parent of targetDir must already exist.
    if (!target.exists())
        QDir().mkdir(targetDir);
    const QFileInfoList entries =
        source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString targetPath = target.filePath(entry.fileName());
        // QFile::copy() does not overwrite: a file already present in the target keeps its
        // content, and the loop goes on.
        if (entry.isDir())
            copyDirRecursively(entry.filePath(), targetPath);
        else
            QFile::copy(entry.filePath(), targetPath);
    }
}

bool FileUtil::makePath(const QString& path)
{
    QStringList parts =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    // Refuses an empty path and one made of slashes alone.
    if (parts.join(QString()).isEmpty())
        return false;
    // "/a/b" splits into "", "a" and "b", so the root is "/" and "a/b" is made below it. For a
    // relative "a/b" the root is "a/", which must already exist.
    const QString root = parts.takeFirst() + QLatin1Char('/');
    const QDir rootDir(root);
    if (!rootDir.exists())
        return false;
    if (parts.isEmpty())
        return true;
    return rootDir.mkpath(parts.join(QLatin1Char('/')));
}

bool FileUtil::makePrivateDir(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    // Climbs to the nearest existing ancestor. Prepending puts the outermost folder first, so each
    // mkdir() below finds its parent: with only /a present, /a/b/c yields /a/b, then /a/b/c.
    for (QString p = absolute; !QFileInfo::exists(p);) {
        missing.prepend(p);
        const QString parent = QFileInfo(p).path();
        if (parent == p)
            break;
        p = parent;
    }
    const auto privateDir =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& p : missing) {
        // Another thread or process may have made it meanwhile.
        if (!QDir().mkdir(p, privateDir) && !QFileInfo(p).isDir())
            return false;
    }
    const QByteArray encoded = QFile::encodeName(absolute);
    struct stat info;
    if (stat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    // A folder that existed before may have other rights; if the effective user owns it, it is set
    // to 0700. Folders of other users and those with the sticky bit keep their mode, and the call
    // still returns true.
    if ((info.st_mode & 07777) != 0700 && info.st_uid == geteuid() && !(info.st_mode & S_ISVTX))
        return chmod(encoded.constData(), 0700) == 0;
    return true;
}
