/*
 * Combines lists of colours into one and derives inverted and disabled variants of a single
 * colour. The functions share no state; disabledColor() gets its result from two ColorFilter
 * passes, and isLight() compares a grey level with a threshold.
 */
#include "graphics/color_util.h"

#include "graphics/color_filter.h"
#include "impl/grey_level.h"

QColor ColorUtil::blend(const QList<QColor>& colours)
{
    if (colours.isEmpty())
        return QColor();
    QColor result = colours.first();
    for (qsizetype i = 1; i < colours.size(); ++i) {
        const QColor& c = colours.at(i);
        const float a = c.alphaF();
        if (a == 0)
            continue;
        if (a == 1) {
            result = c;
            continue;
        }
        const float r = result.alphaF();
        const float out = (1 - a) * r + a;
        const auto channel = [&](float under, float over) {
            // QColor channels are not premultiplied, so the alpha-weighted sum is divided by the
            // resulting alpha. Two fully transparent layers would divide by zero and give 0
            // instead.
            return out != 0 ? (under * r * (1 - a) + over * a) / out : 0.0f;
        };
        result =
            QColor::fromRgbF(channel(result.redF(), c.redF()), channel(result.greenF(), c.greenF()),
                             channel(result.blueF(), c.blueF()), out);
    }
    return result;
}

QColor ColorUtil::average(const QList<QColor>& colours)
{
    if (colours.isEmpty())
        return QColor();
    int red = 0;
    int green = 0;
    int blue = 0;
    for (const QColor& c : colours) {
        red += c.red();
        green += c.green();
        blue += c.blue();
    }
    const int n = int(colours.size());
    // The empty check above keeps n from being 0. The division truncates: 255 and 0 average to
    // 127.
    return QColor(red / n, green / n, blue / n);
}

QColor ColorUtil::inverted(const QColor& colour)
{
    if (!colour.isValid())
        return QColor();
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), colour.alpha());
}

bool ColorUtil::isLight(const QColor& colour)
{
    return qtaux_gui_impl::greyLevel(colour) > 128;
}

QColor ColorUtil::disabledColor(const QColor& colour, bool dark)
{
    // The first pass greys the colour and pulls it towards the background side, the second brings
    // it part of the way back. Black with dark false goes from 0 to 153 and then to 123.
    const QColor grey = ColorFilter(0, -100, dark ? -60 : 60, QColor()).apply(colour);
    return ColorFilter(0, 0, dark ? 20 : -20, QColor()).apply(grey);
}
