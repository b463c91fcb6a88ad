#pragma once

#include <QDir>

// Where the program finds the folders it ships with ("fonts", "sound", "lex").
class StandardDirs
{
public:
    static QDir resourcesDir();
    // The same rule for a given application folder.
    static QString resourcesDirPath(const QString& applicationDirPath);
};
