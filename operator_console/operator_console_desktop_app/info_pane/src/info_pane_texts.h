#pragma once

#include <QString>

// The captions of the pane's four views, in the current display language;
// the same as the main window's view buttons.
class InfoPaneTexts
{
public:
    static const QString& team();
    static const QString& visitors();
    static const QString& location();
    static const QString& events();
};
