#pragma once

#include <QString>

// The captions of the pane's four views, in the current display language.
class InfoPaneTexts
{
public:
    static const QString& team();
    static const QString& visitors();
    static const QString& location();
    static const QString& events();
};
