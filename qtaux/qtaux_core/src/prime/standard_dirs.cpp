#include "prime/standard_dirs.h"

#include <QCoreApplication>

QDir StandardDirs::resourcesDir()
{
    return QDir(resourcesDirPath(QCoreApplication::applicationDirPath()));
}

QString StandardDirs::resourcesDirPath(const QString& applicationDirPath)
{
    const QString dir = QDir::fromNativeSeparators(applicationDirPath);
    // A program run from a generated build folder finds its resources in the tree's root.
    const int index = dir.indexOf(QLatin1String("/GeneratedFiles/"));
    return index >= 0 ? dir.left(index) : dir;
}
