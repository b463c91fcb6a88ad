#pragma once

#include <QString>

namespace view_commons_impl {

// The program's "sound" folder and its private temporary folder, worked out
// and made once per process at the first call. Their trouble is told by
// checkAtStart only, never in the middle of a session.
class AppDirs
{
public:
    static const AppDirs& instance();

    // At the program's start, before any window: a temporary folder that
    // cannot be made ends the program with exit code 1; a missing sound
    // folder is told in a box that blocks nothing, and sounds then fail.
    static void checkAtStart();

    QString soundDirPath;
    QString tempDirPath;
    bool tempDirMade = false;

private:
    AppDirs();
};

} // namespace view_commons_impl
