#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextLayout>

class QImage;
class QString;

class QWidget;

// The fonts of the program, chosen once per process: application,
// monospaced and colour-emoji font and four enlarged variants; plus the emoji
// machinery of the text widgets. GUI thread only.
class Typography
{
public:
    enum FontEngineKind
    {
        NativeWindows = 1,
        NativeOther = 2,
        FreeType = 3
    };

    static const Typography& instance();
    // Reads the system's font configuration on a thread of its own; the
    // first instance() waits for it. For the start of main: the reading took
    // a good part of the time to the first window.
    static void startLoadingSystemFonts();

    const QFont& applicationFont() const { return m_fonts[ApplicationFont]; }
    const QFont& monospacedFont() const { return m_fonts[MonospacedFont]; }
    const QFont& emojiFont() const { return m_fonts[EmojiFont]; }
    const QFont& menuFont() const { return m_fonts[MenuFont]; }
    const QFont& baseButtonFont() const { return m_fonts[BaseButtonFont]; }
    const QFont& buttonFont() const { return m_fonts[ButtonFont]; }
    const QFont& inputFont() const { return m_fonts[InputFont]; }

    // The "fonts" folder beside the program, or an empty string.
    static QString fontsDir();
    // Adds every file to the application's fonts; a file that cannot be
    // opened or is refused is logged and skipped.
    static void loadFontFiles(const QStringList& paths);

    // The first answer of the process stays.
    static int fontEngineKind(int argc, char** argv);

    // The emoji font sized to look as large as text in font.
    static QFont emojiFontFor(const QFont& font);
    // The runs of characters beyond U+FFFF, to be drawn with the emoji font.
    static QList<QTextLayout::FormatRange> emojiFormatRanges(const QTextLayout& layout);
    // Centred in a transparent size x size square; null below size 2.
    static QImage emojiToImage(const QString& emoji, int size);

    static QFont withFallbackFamilies(const QFont& font, const QFont& fallback);
    // -1 when the font has neither a point nor a pixel size.
    static double pointSizeOf(const QFont& font);
    static double pixelsToPoints(int pixels, double dpi);
    static void scaleFont(double factor, QFont& font);
    static void scaleWidgetFont(double factor, QWidget* widget);

private:
    enum FontIndex
    {
        ApplicationFont,
        MonospacedFont,
        EmojiFont,
        MenuFont,
        BaseButtonFont,
        ButtonFont,
        InputFont,
        FontCount
    };

    Typography();

    void loadCustomFontsFromDisk();
    void updateApplicationFont();
    void updateMonospacedFont();
    void updateEmojiFont();

    QFont m_fonts[FontCount];
};
