/*
 * Checks that the ten options dialog icons load from their resource files, differ from one another
 * and take on the palette's text colour, and saves pictures of them as PNG files. The kIcons table
 * drives every test: a row ties a member of the shared OptionsDialogIcons instance to its resource
 * file and view box size. For the colour test an SvgIcon goes through toIcon() with a light or
 * dark palette to a 32 px image, which coverage() then measures.
 */
#include "impl/options_dialog_icons.h"

#include "palette/m_palette.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

using options_dialog_impl::OptionsDialogIcons;

namespace {

struct IconRow
{
    const char* name;
    // A pointer to member, so a loop can read a different icon of the same instance for each row.
    SvgIcon OptionsDialogIcons::*icon;
    const char* file;
    // One number stands for both width and height, so a row can only describe a square view box.
    int viewBoxSide;
};

const IconRow kIcons[] = {
    {"events", &OptionsDialogIcons::events, "events-icon.svg", 32},
    {"general", &OptionsDialogIcons::general, "general-icon.svg", 32},
    {"view", &OptionsDialogIcons::view, "view-icon.svg", 32},
    {"rooms", &OptionsDialogIcons::rooms, "rooms-icon.svg", 16},
    {"login", &OptionsDialogIcons::login, "login-icon.svg", 32},
    {"diagnostics", &OptionsDialogIcons::diagnostics, "diagnostics-icon.svg", 80},
    {"networkProxy", &OptionsDialogIcons::networkProxy, "network-proxy-icon.svg", 32},
    {"regional", &OptionsDialogIcons::regional, "regional-icon.svg", 32},
    {"textMessagePane", &OptionsDialogIcons::textMessagePane, "text-message-pane-icon.svg", 32},
    {"messageInputArea", &OptionsDialogIcons::messageInputArea, "message-input-area-icon.svg", 32},
};

// Pixels the icon covered, and whether every covered pixel has the colour.
QPair<int, bool> coverage(const QImage& image, const QColor& colour)
{
    int covered = 0;
    bool allOfColour = true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels less than half opaque, such as faint antialiased edges, are left out, because
            // premultiplied storage rounds their colour the most.
            if (pixel.alpha() < 128)
                continue;
            ++covered;
            const QColor opaque = QColor::fromRgb(pixel.rgb());
            // Each channel may be off by up to 8: for a wanted value of 100, 92 to 108 passes and
            // 109 fails.
            if (std::abs(opaque.red() - colour.red()) > 8 ||
                std::abs(opaque.green() - colour.green()) > 8 ||
                std::abs(opaque.blue() - colour.blue()) > 8)
                allOfColour = false;
        }
    }
    // An image with nothing covered gives {0, true}, so a caller has to check the count as well as
    // the flag.
    return {covered, allOfColour};
}

} // namespace

class TestOptionsDialogIcons : public QObject
{
    Q_OBJECT

private slots:
    void everyIconLoadsWithItsViewBox()
    {
        const OptionsDialogIcons& icons = OptionsDialogIcons::instance();
        QCOMPARE(&icons, &OptionsDialogIcons::instance());
        // Matches only a view box that starts at 0 0 and has whole-number sides.
        static const QRegularExpression viewBox(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\""));
        for (const IconRow& row : kIcons) {
            const SvgIcon& icon = icons.*row.icon;
            QVERIFY2(!icon.isNull(), row.name);
            QCOMPARE(icon, SvgIcon::fromFile(QStringLiteral(":/options_dialog_impl/") +
                                             QLatin1String(row.file)));
            const QRegularExpressionMatch match = viewBox.match(QString::fromUtf8(icon.data()));
            QVERIFY2(match.hasMatch(), row.name);
            QCOMPARE(match.captured(1).toInt(), row.viewBoxSide);
            QCOMPARE(match.captured(2).toInt(), row.viewBoxSide);
        }
        // Ten different drawings.
        for (const IconRow& a : kIcons) {
            // Compares addresses to skip a row against itself, which leaves 90 ordered pairs.
            for (const IconRow& b : kIcons) {
                if (&a != &b)
                    QVERIFY(icons.*a.icon != icons.*b.icon);
            }
        }
    }

    // The palette recolours the whole drawing: no part keeps a colour of its own.
    void thePaletteRecoloursEveryIcon_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void thePaletteRecoloursEveryIcon()
    {
        QFETCH(bool, dark);
        MPalette palette;
        if (dark)
            palette.setDarkPalette(QColor(0x0a73ff));
        else
            palette.setLightPalette(QColor(0x0a73ff));
        for (const IconRow& row : kIcons) {
            const QIcon icon = (OptionsDialogIcons::instance().*row.icon).toIcon(&palette);
            const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage();
            const auto [covered, allOfColour] = coverage(image, palette.text(0));
            // The image has 32 * 32 = 1024 pixels, so an icon must cover 33 to 511 of them:
            // neither nearly blank nor a filled block.
            QVERIFY2(covered > 32, row.name);
            QVERIFY2(covered < 32 * 32 / 2, row.name);
            QVERIFY2(allOfColour, row.name);
        }
    }

    void pictures()
    {
        const QString dir = QDir::currentPath();
        for (bool dark : {false, true}) {
            MPalette palette;
            if (dark)
                palette.setDarkPalette(QColor(0x0a73ff));
            else
                palette.setLightPalette(QColor(0x0a73ff));
            for (int ratio : {1, 2}) {
                // One row at 16 px above one at 32 px.
                const int cell = 44;
                // The 10 is the row count of kIcons; a further icon would be drawn past the right
                // edge unless it grows too. Ratio 1 gives 440 x 88 pixels, ratio 2 gives 880 x
                // 176.
                QImage image(QSize(cell * 10, cell * 2) * ratio, QImage::Format_ARGB32);
                // Must be set before the painter is opened, so that the drawing below can use the
                // same logical coordinates for both ratios.
                image.setDevicePixelRatio(ratio);
                image.fill(palette.bg(0));
                QPainter painter(&image);
                int column = 0;
                for (const IconRow& row : kIcons) {
                    const QIcon icon = (OptionsDialogIcons::instance().*row.icon).toIcon(&palette);
                    for (int line = 0; line < 2; ++line) {
                        const int side = line == 0 ? 16 : 32;
                        const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
                        // Centres the icon in its cell: the margin is (44 - 16) / 2 = 14 for the
                        // small size and (44 - 32) / 2 = 6 for the large one.
                        painter.drawPixmap(column * cell + (cell - side) / 2,
                                           line * cell + (cell - side) / 2, pixmap);
                    }
                    ++column;
                }
                // Ends painting before the image is saved.
                painter.end();
                QVERIFY(image.save(dir + QStringLiteral("/options_dialog_icons_%1_x%2.png")
                                             .arg(dark ? "dark" : "light")
                                             .arg(ratio)));
            }
        }
    }
};

QTEST_MAIN(TestOptionsDialogIcons)
#include "tst_options_dialog_icons.moc"
