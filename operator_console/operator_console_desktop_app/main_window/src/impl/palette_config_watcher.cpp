/*
 * Turns the profile's palette settings into the main window's colours and icon. The constructor
 * attaches a palette, subscribes to changes and calls apply(), which filters the tint colour and
 * fills the palette. m_iconWanted holds the icon back until the first frame or a direct
 * applyIconNow(); from then on apply() redraws it as well. The palette has to be filled before the
 * icon is drawn, since the dark icon takes its background from it.
 */
#include "impl/palette_config_watcher.h"

#include "graphics/color_filter.h"
#include "icons/svg_icon.h"
#include "main_window.h"
#include "main_window_icons.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"
#include "palette_settings/palette_config.h"
#include "profile.h"
#include "view_context.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

namespace main_window_impl {

namespace {

// The white square takes the window's background, the dark dots turn white.
// One pass: a background of "#010101" must not turn white with the dots.
QString darkIconSource(const QString& source, const QColor& background)
{
    // Case matters only for the letters of ffffff; 010101 is all digits, so the exact comparison
    // below is enough.
    static const QRegularExpression colours(QStringLiteral("#(ffffff|010101)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The text between matches is copied as it is, and done marks where the last match ended. With
    // background #202020, "a#ffffffb#010101" becomes "a#202020b#ffffff", while done goes from 0 to
    // 8 to 16.
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : colours.globalMatch(source)) {
        result += QStringView(source).mid(done, match.capturedStart() - done);
        result += match.captured(1) == QLatin1String("010101") ? QStringLiteral("#ffffff")
                                                               : background.name();
        done = match.capturedEnd();
    }
    result += QStringView(source).mid(done);
    return result;
}

} // namespace

PaletteConfigWatcher::PaletteConfigWatcher(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    // The profile outlives the window; a window built again makes a new palette.
    auto* palette = new MPalette(viewContext->profile());
    // Must come before apply(), which looks the palette up through the window.
    MPalettePointer::attach(palette, viewContext->mainWindow());
    connect(viewContext->profile(), &Profile::profileUpdated, this,
            [this](const ProfileUpdatedEvent& event) {
                // A profile update may concern other sections; comparing the old and new palette
                // settings avoids a needless rebuild.
                if (!PaletteConfig::getFrom(event.oldConfigSections())
                         .equals(PaletteConfig::getFrom(event.newConfigSections())))
                    apply();
            });
    connect(viewContext->mainWindow(), &MainWindow::firstFrameShown, this,
            &PaletteConfigWatcher::applyIconNow);
    apply();
}

void PaletteConfigWatcher::apply()
{
    MainWindow* window = m_viewContext->mainWindow();
    MPalette* palette = MPalette::forObject(window);
    const PaletteConfig& config = PaletteConfig::getFrom(m_viewContext->profile());
    const bool dark = config.m_isDarkMode;
    // Dark and light mode each have their own saturation, lightness and tint, so switching the
    // mode changes all three inputs together.
    const ColorFilter filter(0, dark ? config.m_saturationDark : config.m_saturationLight,
                             dark ? config.m_lightnessDark : config.m_lightnessLight, QColor());
    const QColor tint = filter.apply(dark ? config.m_tintColorDark : config.m_tintColorLight);
    if (dark)
        palette->setDarkPalette(tint);
    else
        palette->setLightPalette(tint);
    // Still false when the constructor calls apply(), so that call sets the colours only.
    if (m_iconWanted)
        applyIcon();
}

// Whichever comes first, the first frame or a direct call, draws the icon; the flag turns later
// calls into no-ops. Later changes of the settings reach the icon through apply().
void PaletteConfigWatcher::applyIconNow()
{
    if (m_iconWanted)
        return;
    m_iconWanted = true;
    applyIcon();
}

void PaletteConfigWatcher::applyIcon()
{
    MainWindow* window = m_viewContext->mainWindow();
    MPalette* palette = MPalette::forObject(window);
    const bool dark = PaletteConfig::getFrom(m_viewContext->profile()).m_isDarkMode;
    QString source = QString::fromUtf8(MainWindowIcons::instance().mainWindowIcon.data());
    // Light mode uses the SVG source unchanged.
    if (dark)
        source = darkIconSource(source, palette->bg(2));
    const SvgIcon svg = SvgIcon::fromData(source.toUtf8());
    QIcon icon;
    // Each size is rendered from the vector data, so no small icon is a shrunken bitmap.
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(svg.toImage(QSize(side, side), Qt::IgnoreAspectRatio)));
    window->setWindowIcon(icon);
}

} // namespace main_window_impl
