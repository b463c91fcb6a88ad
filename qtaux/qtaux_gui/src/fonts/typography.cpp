/*
 * Sets up the program's fonts once and offers helpers to size fonts and draw emoji. A background
 * thread can warm up Fontconfig early; the first call of instance() waits for it, loads the
 * shipped fonts and derives the font of each role from the application font. The emoji helpers
 * build on the stored emoji font and fit it to a text font or to an image size. The scaling
 * helpers work on fonts set in pixels as well as in points.
 */
#include "fonts/typography.h"

#include "prime/standard_dirs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <thread>

namespace {
// Shipped in the fonts folder where a newer colour-emoji set is wanted than
// the system's.
const char privateEmojiFamily[] = "QM Noto Color Emoji";
const char systemEmojiFamily[] = "Noto Color Emoji";
constexpr double applicationPointSize = 9;
constexpr double emojiPointSize = 14;

// Remembers the result of fontEngineKind() between calls; 0 means not yet decided.
int& knownFontEngineKind()
{
    static int kind = 0;
    return kind;
}

// Joined by the first Typography, or at exit when none was made (a second
// start that only wakes the first).
struct SystemFontsLoader
{
    std::thread thread;
    // Destroying a std::thread that is still joinable would terminate the program.
    ~SystemFontsLoader() { wait(); }
    // After the first join the thread is no longer joinable, so further calls return at once.
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};

SystemFontsLoader& systemFontsLoader()
{
    static SystemFontsLoader loader;
    return loader;
}
} // namespace

// The first call does all the font loading. Qt's font database needs the application object, so
// that call must come after its creation.
const Typography& Typography::instance()
{
    static const Typography typography;
    return typography;
}

void Typography::startLoadingSystemFonts()
{
    SystemFontsLoader& loader = systemFontsLoader();
    // Fontconfig's default configuration is made once per process, whichever
    // thread asks first; Qt's font database then finds it ready.
    if (!loader.thread.joinable())
        loader.thread = std::thread([] { FcInit(); });
}

// The order matters: the loader is joined before Qt's font database is used, shipped fonts are
// loaded before the emoji family is looked up, and the application font is set before the fonts
// copied from it. With its 9 points, menus and buttons get 10, base buttons and input fields 10.5.
Typography::Typography()
{
    systemFontsLoader().wait();
    loadCustomFontsFromDisk();
    updateApplicationFont();
    updateMonospacedFont();
    updateEmojiFont();

    const double size = m_fonts[ApplicationFont].pointSizeF();
    QFont f = m_fonts[ApplicationFont];
    f.setPointSizeF(size + 1);
    m_fonts[MenuFont] = f;
    m_fonts[ButtonFont] = f;
    f.setPointSizeF(size + 1.5);
    m_fonts[BaseButtonFont] = f;
    m_fonts[InputFont] = f;
}

// Returns an empty string when the folder does not exist.
QString Typography::fontsDir()
{
    const QString dir = StandardDirs::resourcesDir().path() + QStringLiteral("/fonts");
    return QFileInfo(dir).isDir() ? dir : QString();
}

void Typography::loadCustomFontsFromDisk()
{
    const QString path = fontsDir();
    const QDir dir(path);
    // The empty path needs its own test: a QDir made from an empty string means the current
    // directory, which does exist, and its fonts would be loaded.
    if (path.isEmpty() || !dir.exists()) {
        qWarning() << "Font directory not found:" << path;
        return;
    }
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.ttf")},
                          QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (entries.isEmpty()) {
        qWarning() << "No *.ttf files found in" << path;
        return;
    }
    QStringList paths;
    for (const QFileInfo& entry : entries)
        paths << entry.filePath();
    loadFontFiles(paths);
}

void Typography::loadFontFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        // One unreadable file must not cost the program the fonts after it.
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "Cannot open font file:" << path;
            continue;
        }
        if (QFontDatabase::addApplicationFontFromData(file.readAll()) == -1)
            qWarning() << "Failed to load font:" << path;
    }
}

// Takes just the family from the system; the size is fixed at 9 points.
void Typography::updateApplicationFont()
{
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    qDebug() << "Using Application font:" << family;
    m_fonts[ApplicationFont] = QFont(family);
    m_fonts[ApplicationFont].setPointSizeF(applicationPointSize);
}

void Typography::updateMonospacedFont()
{
    const QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    qDebug() << "Using Monospaced font:" << family;
    // Copying the application font carries its size over, so both fonts stay equal in size.
    QFont f = m_fonts[ApplicationFont];
    f.setFamily(family);
    m_fonts[MonospacedFont] = f;
}

void Typography::updateEmojiFont()
{
    QString family = QString::fromLatin1(systemEmojiFamily);
    // The shipped family is chosen only when the database really lists it; otherwise the system's
    // name stays. The call without arguments asks for the engine kind already found, or the
    // default.
    if (fontEngineKind(0, nullptr) == FreeType &&
        QFontDatabase::families().contains(QLatin1String(privateEmojiFamily)))
        family = QString::fromLatin1(privateEmojiFamily);
    qDebug() << "Using Emoji font:" << family;
    QFont f(family);
    f.setPointSizeF(emojiPointSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    m_fonts[EmojiFont] = f;
}

// Looks at the value after the first "-platform" and keeps the answer for later calls, which may
// pass no arguments. The loop stops one short of argc, so a trailing "-platform" without a value
// is never read past.
int Typography::fontEngineKind(int argc, char** argv)
{
    int& kind = knownFontEngineKind();
    for (int i = 0; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0) {
            if (QByteArray(argv[i + 1]).contains("fontengine=freetype"))
                kind = FreeType;
            break;
        }
    }
    if (kind == 0)
        // Qt on Linux draws text with FreeType whatever the platform plugin.
        kind = FreeType;
    return kind;
}

// Picks an emoji size that suits the text by measuring a sample emoji at the text's own size and
// correcting for how much taller it turns out.
QFont Typography::emojiFontFor(const QFont& font)
{
    QFont f = instance().emojiFont();
    const double a = pointSizeOf(font);
    f.setPointSizeF(a);
    const QFontMetrics metrics(f);
    const int h = metrics.boundingRect(QString::fromUtf8("\xF0\x9F\x98\x8A")).height();
    // Height in points. With a = 10 and a box 16 pixels high at 96 dpi, e is 12 and the size
    // becomes 13.6 - 2 = 11.6.
    const double e = h * 72.0 / metrics.fontDpi();
    f.setPointSizeF(1.36 * a - (e - a));
    // Whatever the emoji font does not set itself is taken from the text font.
    return f.resolve(font);
}

// Treats every UTF-16 surrogate as part of an emoji, so symbols that fit into one code unit keep
// the normal font. Positions are collected in ascending order and neighbours merged: a letter
// followed by two emoji of two units each gives positions 1 to 4 and one range with start 1 and
// length 4. Both halves of a character thus share a range.
QList<QTextLayout::FormatRange> Typography::emojiFormatRanges(const QTextLayout& layout)
{
    const QString text = layout.text();
    QList<int> positions;
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).isSurrogate())
            positions << i;
    if (positions.isEmpty())
        return {};

    QTextCharFormat format;
    format.setFont(emojiFontFor(layout.font()), QTextCharFormat::FontPropertiesAll);
    QList<QTextLayout::FormatRange> ranges;
    for (int p : positions) {
        if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == p) {
            ++ranges.last().length;
            continue;
        }
        ranges.append({p, 1, format});
    }
    return ranges;
}

QImage Typography::emojiToImage(const QString& emoji, int size)
{
    if (size < 2)
        return QImage();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // Found by the first emoji of a size and kept for every later one.
    static QHash<int, int> pixelSizeForImageSize;
    QFont f = instance().emojiFont();
    const QRect rect = image.rect();
    // The key is the image size alone, so the emoji measured first decides the font size for all
    // others at that size.
    auto found = pixelSizeForImageSize.constFind(size);
    if (found != pixelSizeForImageSize.constEnd()) {
        f.setPixelSize(*found);
    } else {
        int pixelSize = size;
        f.setPixelSize(pixelSize);
        QRect bounds = QFontMetrics(f).boundingRect(rect, Qt::AlignCenter, emoji);
        // Shrinks one pixel at a time, starting from the image size, until the emoji fits both
        // ways. The lower bound of 1 ends the loop even if it never fits.
        while ((bounds.width() > size || bounds.height() > size) && pixelSize > 1) {
            f.setPixelSize(--pixelSize);
            bounds = QFontMetrics(f).boundingRect(rect, Qt::AlignCenter, emoji);
        }
        pixelSizeForImageSize.insert(size, pixelSize);
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(f);
    painter.drawText(rect, Qt::AlignCenter, emoji);
    return image;
}

// Keeps all other properties of the first font and puts its families ahead, so the fallback serves
// characters they lack. A font without a family list contributes its single family name.
QFont Typography::withFallbackFamilies(const QFont& font, const QFont& fallback)
{
    const auto familiesOf = [](const QFont& f) {
        const QStringList families = f.families();
        return families.isEmpty() ? QStringList{f.family()} : families;
    };
    QFont result = font;
    result.setFamilies(familiesOf(font) + familiesOf(fallback));
    return result;
}

// A font holds either a pixel or a point size, and the unset one reads as -1. Returns -1 when
// neither is usable.
double Typography::pointSizeOf(const QFont& font)
{
    if (font.pixelSize() > 0)
        return pixelsToPoints(font.pixelSize(), QFontMetrics(font).fontDpi());
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return -1;
}

// A point is 1/72 inch, so 16 pixels at 96 dpi are 12 points.
double Typography::pixelsToPoints(int pixels, double dpi)
{
    return pixels * 72.0 / dpi;
}

// Scales in the unit the font was set in. Pixel sizes are whole numbers and get rounded: 13 times
// 1.25 is 16.25 and becomes 16.
void Typography::scaleFont(double factor, QFont& font)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * factor)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
}

// Works from the widget's current font, so repeated calls multiply their factors. The widget must
// not be null.
void Typography::scaleWidgetFont(double factor, QWidget* widget)
{
    QFont font = widget->font();
    scaleFont(factor, font);
    widget->setFont(font);
}
