#pragma once

#include <QString>

namespace view_commons_impl {

// The program's "sound" folder and its private temporary folder, checked and
// made once per process at the first call.
class AppDirs
{
public:
    static const AppDirs& instance();

    QString soundDirPath;
    QString tempDirPath;

private:
    AppDirs();
};

} // namespace view_commons_impl
