#pragma once

#include <QByteArray>
#include <QString>

// File helpers that log their failures (critical) and report them as false.
class FileUtil
{
public:
    // h = h * 31 + b over the bytes taken as signed 8-bit values, wrapping in 64 bits.
    static bool int64HashCode(const QString& path, qint64* hash);
    // The same over the bytes [startIndex, endIndex).
    static bool int64HashCode(const QString& path, qint64 startIndex, qint64 endIndex,
                              qint64* hash);
    // Leaves `data` untouched on failure.
    static bool readAll(const QString& path, QByteArray* data);
    // Linux has no short path names: the path comes back unchanged.
    static QString toShortPathName(const QString& path);
    // Copies files and folders (not hidden ones); existing target files are kept.
    static void copyDirRecursively(const QString& sourceDir, const QString& targetDir);
    // Creates the folders of `path` below its first part, which must exist already.
    static bool makePath(const QString& path);
    // Creates the folder and every missing parent with mode 0700, so it is never
    // open to others, and tightens an existing folder of this user to 0700 (a
    // shared sticky one such as /tmp is left alone). Logs nothing: the logger
    // calls it while it holds its lock.
    static bool makePrivateDir(const QString& path);
};
