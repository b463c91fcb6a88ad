#pragma once

#include <QString>

// Button texts shared by several modules, in the current display language.
class CommonTexts
{
public:
    static const QString& apply();
    static const QString& cancel();
};
