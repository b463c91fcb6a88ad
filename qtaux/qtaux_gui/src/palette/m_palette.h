#pragma once

#include <QColor>
#include <QObject>

#include <memory>

class QPalette;

// The colour scheme of the user interface, built from one tint in a light or
// a dark variant. Widgets find theirs with forObject() and repaint on changed().
class MPalette : public QObject
{
    Q_OBJECT

public:
    explicit MPalette(QObject* parent = nullptr);
    ~MPalette() override;

    void setLightPalette(const QColor& tint);
    void setDarkPalette(const QColor& tint);

    const QColor& tint() const { return m_colors[Tint]; }
    // Level 0 is the lightest in light mode and the darkest in dark mode.
    const QColor& bg(int contrastLevel) const;
    // Level 0 is the strongest.
    const QColor& text(int contrastLevel) const;
    const QColor& accent() const { return m_colors[Accent]; }
    const QColor& accentText() const { return m_colors[AccentText]; }
    const QColor& separator() const { return m_colors[Separator]; }
    const QColor& faintSeparator() const { return m_colors[FaintSeparator]; }
    const QColor& link() const { return m_colors[Link]; }
    const QColor& visitedLink() const { return m_colors[VisitedLink]; }
    const QColor& accentTranslucent() const { return m_colors[AccentTranslucent]; }
    const QColor& border() const { return m_colors[Border]; }
    const QColor& placeholderText() const { return m_colors[PlaceholderText]; }
    const QColor& blue() const { return m_colors[Blue]; }
    const QColor& green() const { return m_colors[Green]; }
    const QColor& indigo() const { return m_colors[Indigo]; }
    const QColor& orange() const { return m_colors[Orange]; }
    const QColor& pink() const { return m_colors[Pink]; }
    const QColor& purple() const { return m_colors[Purple]; }
    const QColor& red() const { return m_colors[Red]; }
    const QColor& teal() const { return m_colors[Teal]; }
    const QColor& yellow() const { return m_colors[Yellow]; }
    const QColor& unassigned() const { return m_colors[Unassigned]; }
    const QColor& gray() const { return m_colors[Gray]; }
    const QColor& gray2() const { return m_colors[Gray2]; }
    const QColor& gray3() const { return m_colors[Gray3]; }
    const QColor& gray4() const { return m_colors[Gray4]; }
    const QColor& gray5() const { return m_colors[Gray5]; }
    const QColor& gray6() const { return m_colors[Gray6]; }

    // Follows the colours, not the builder: a very dark tint is dark even
    // when built with setLightPalette().
    bool isDark() const { return m_dark; }
    const QPalette& palette() const;

    QColor stateColor(const QColor& colour, bool enabled, bool hovered, bool pressed) const;

    // The palette attached (MPalettePointer) to the object or its nearest
    // ancestor, else the default palette; never null.
    static MPalette* forObject(const QObject* object);
    // Light, tint 0x808080; shared by everything without an attached palette.
    static MPalette* defaultPalette();

signals:
    void changed();

private:
    enum ColorIndex
    {
        Tint = 0,
        Bg0 = 1,
        Text0 = 11,
        Accent = 17,
        AccentText,
        Separator,
        FaintSeparator,
        Link,
        VisitedLink,
        AccentTranslucent,
        Border,
        PlaceholderText,
        Blue,
        Green,
        Indigo,
        Orange,
        Pink,
        Purple,
        Red,
        Teal,
        Yellow,
        Unassigned,
        Gray,
        Gray2,
        Gray3,
        Gray4,
        Gray5,
        Gray6,
        ColorCount
    };
    static constexpr int bgLevels = 10;
    static constexpr int textLevels = 6;

    void build(const QColor& tint, bool dark);

    QColor m_colors[ColorCount];
    bool m_dark = false;
    std::unique_ptr<QPalette> m_palette;
};
