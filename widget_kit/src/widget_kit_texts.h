#pragma once

#include <QString>

// The texts of the widget kit, in the current display language.
class WidgetKitTexts
{
public:
    static const QString& ok();
};
