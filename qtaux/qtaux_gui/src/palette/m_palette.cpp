/*
 * Computes a whole colour scheme from one tint and hands it out as graded levels, named colours
 * and a QPalette. The light and dark setters both run build(), which refills the colour table,
 * measures its darkness, derives the QPalette and then signals the change. forObject() finds the
 * palette that applies to an object, with a process-wide default behind it.
 */
#include "palette/m_palette.h"

#include "graphics/color_filter.h"
#include "graphics/color_util.h"
#include "impl/grey_level.h"
#include "impl/palette_derivation.h"
#include "palette/m_palette_pointer.h"

#include <QPalette>
#include <QtDebug>

#include <algorithm>
#include <cmath>

namespace {

// QColor(QRgb) drops the alpha byte, so callers may pass plain 0xRRGGBB values.
QColor withAlpha(QRgb rgb, int alpha)
{
    QColor colour(rgb);
    colour.setAlpha(alpha);
    return colour;
}

// Keeps the table index in range: -1 gives level 0 and a value equal to levels gives the last one,
// each with a critical log line.
int clampedLevel(int contrastLevel, int levels)
{
    if (contrastLevel < 0 || contrastLevel >= levels) {
        qCritical("Wrong contrastLevel arg, out of range.");
        return std::clamp(contrastLevel, 0, levels - 1);
    }
    return contrastLevel;
}

} // namespace

MPalette::MPalette(QObject* parent)
    : QObject(parent)
    , m_palette(std::make_unique<QPalette>())
{
    // build() assigns through m_palette, so that must already be allocated here.
    setLightPalette(QColor(0x808080));
}

MPalette::~MPalette() = default;

// The order matters: the accent variants need the fixed colours, the border needs bg(6), the dark
// flag needs all backgrounds, and the QPalette needs everything.
void MPalette::build(const QColor& tint, bool dark)
{
    const QRgb overlay = dark ? 0x000000 : 0xFFFFFF;
    m_colors[Tint] = tint;
    for (int i = 0; i < bgLevels; ++i) {
        // The overlay weakens with each level, so more of the tint shows. Light alphas run 255,
        // 224, 197; dark ones 255, 180, 151, as the exponent i + 1 skips the 0.84 step after the
        // first level.
        const double x = dark ? (i == 0 ? 1.0 : std::pow(0.84, i + 1)) : std::pow(0.88, i);
        const int alpha = int(std::lround(255 * x));
        m_colors[Bg0 + i] = ColorUtil::blend({tint, withAlpha(overlay, alpha)});
    }
    const QRgb ink = dark ? 0xFFFFFF : 0x000000;
    double x = 255.0;
    for (int j = 0; j < textLevels; ++j) {
        // x shrinks by a third per level: 255, 170, 113.3. The two schemes convert differently:
        // 75.6 would become 76 in light and 75 in dark.
        const int alpha = dark ? int(x) : int(std::lround(x));
        m_colors[Text0 + j] = withAlpha(ink, alpha);
        x = (x + x) / 3;
    }

    struct Fixed
    {
        ColorIndex index;
        QRgb light;
        QRgb dark;
    };
    // Unassigned is left out of the dark build on purpose: it keeps the value
    // of the light build that every constructor runs.
    static constexpr Fixed fixedColors[] = {
        {Accent, 0xFF419FD9, 0xFF1966B3},
        {Separator, 0x20000000, 0x20FFFFFF},
        {FaintSeparator, 0x15000000, 0x15FFFFFF},
        {Link, 0xFF168ACD, 0xFF54A9F3},
        {VisitedLink, 0xFF6716CD, 0xFF8454F3},
        {PlaceholderText, 0x80000000, 0x80FFFFFF},
        {Blue, 0xFF007AFF, 0xFF0A84FF},
        {Green, 0xFF34C759, 0xFF30D158},
        {Indigo, 0xFF5856D6, 0xFF5E5CE6},
        {Orange, 0xFFFF9500, 0xFFFF9F0A},
        {Pink, 0xFFFF2D55, 0xFFFF375F},
        {Purple, 0xFFAF52DE, 0xFFBF5AF2},
        {Red, 0xFFFF3B30, 0xFFFF453A},
        {Teal, 0xFF5AC8FA, 0xFF64D2FF},
        {Yellow, 0xFFFFCC00, 0xFFFFD60A},
        {Unassigned, 0xFFFF00FF, 0},
        {Gray, 0xFF8E8E93, 0xFF8E8E93},
        {Gray2, 0xFFAEAEB2, 0xFF636366},
        {Gray3, 0xFFC7C7CC, 0xFF48484A},
        {Gray4, 0xFFD1D1D6, 0xFF3A3A3C},
        {Gray5, 0xFFE5E5EA, 0xFF2C2C2E},
        {Gray6, 0xFFF2F2F7, 0xFF1C1C1E},
    };
    for (const Fixed& fixed : fixedColors) {
        if (!dark)
            m_colors[fixed.index] = QColor::fromRgba(fixed.light);
        else if (fixed.index != Unassigned)
            m_colors[fixed.index] = QColor::fromRgba(fixed.dark);
    }
    const QColor& accent = m_colors[Accent];
    m_colors[AccentText] = dark ? accent.lighter(240) : accent.darker(180);
    // 76 of 255 is about 30 percent opacity.
    m_colors[AccentTranslucent] = withAlpha(accent.rgb(), 76);
    m_colors[Border] = ColorFilter(0, dark ? -30 : -40, 0, QColor()).apply(bg(6));

    // The flag comes from the mean grey of the backgrounds, not from the dark argument. Comparing
    // the sum avoids a division: ten levels would have a limit of 1280.
    int greySum = 0;
    for (int i = 0; i < bgLevels; ++i)
        greySum += qtaux_gui_impl::greyLevel(m_colors[Bg0 + i]);
    m_dark = greySum < 128 * bgLevels;
    *m_palette = qtaux_gui_impl::derivedPalette(*this);
    // Emitted last, so that listeners find the table, the flag and the QPalette in agreement. It
    // also fires when the same tint is set again.
    emit changed();
}

void MPalette::setLightPalette(const QColor& tint)
{
    build(tint, false);
}

void MPalette::setDarkPalette(const QColor& tint)
{
    build(tint, true);
}

// The reference points into the colour table, so its value changes with the next build; copy the
// colour to keep it.
const QColor& MPalette::bg(int contrastLevel) const
{
    return m_colors[Bg0 + clampedLevel(contrastLevel, bgLevels)];
}

const QColor& MPalette::text(int contrastLevel) const
{
    return m_colors[Text0 + clampedLevel(contrastLevel, textLevels)];
}

const QPalette& MPalette::palette() const
{
    return *m_palette;
}

// Disabled wins over hovered and pressed. Otherwise the overlay is chosen once from the original
// colour and blended once per active state: white gets black at alpha 16, about 239 when hovered
// and about 224 when pressed as well.
QColor MPalette::stateColor(const QColor& colour, bool enabled, bool hovered, bool pressed) const
{
    if (!enabled)
        return qtaux_gui_impl::desaturated(colour);
    const QColor overlay = qtaux_gui_impl::greyLevel(colour) < 128 ? withAlpha(0xFFFFFF, 0x20)
                                                                   : withAlpha(0x000000, 0x10);
    QColor result = colour;
    if (hovered)
        result = ColorUtil::blend({result, overlay});
    if (pressed)
        result = ColorUtil::blend({result, overlay});
    return result;
}

MPalette* MPalette::forObject(const QObject* object)
{
    const MPalettePointer* pointer = MPalettePointer::findFor(object);
    // A pointer found without a palette counts the same as none, so the result is never null.
    if (pointer && pointer->palette())
        return pointer->palette();
    return defaultPalette();
}

MPalette* MPalette::defaultPalette()
{
    // Built on first use and owned by this function; callers must not delete it.
    static MPalette palette(nullptr);
    return &palette;
}

#include "moc_m_palette.cpp"
