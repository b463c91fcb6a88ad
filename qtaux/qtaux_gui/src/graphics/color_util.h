#pragma once

#include <QColor>
#include <QList>

class ColorUtil
{
public:
    // Alpha compositing in list order, each colour over the result so far;
    // invalid for an empty list.
    static QColor blend(const QList<QColor>& colours);
    // The mean of the 8-bit RGB channels, opaque; alpha is ignored.
    static QColor average(const QList<QColor>& colours);
    static QColor inverted(const QColor& colour);
    static bool isLight(const QColor& colour);
    // dark is the governing palette's dark flag.
    static QColor disabledColor(const QColor& colour, bool dark);
};
