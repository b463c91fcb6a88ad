/*
 * Checks an action that adds an SVG icon and a destructive flag to QAction. The static helpers
 * take a plain QAction or null as well, so callers need not know the kind of action they hold.
 * QSignalSpy counts of changed() show that setting an equal value stays silent. The palette tests
 * attach a palette to an owner object, from which its child actions take their ink, and then
 * change that palette.
 */
#include "maction/m_action.h"

#include "icons/glyphs.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"
#include "palette/m_palette_pointer.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

class MActionTest : public QObject
{
    Q_OBJECT

private slots:
    void iconImageOfAnSvgIcon()
    {
        MAction action(Glyphs::search(), QStringLiteral("Search"), nullptr);
        const QImage image = MAction::iconImage(&action, QSize(16, 16), 1.5);
        // The size is logical: 16 * 1.5 = 24 pixels, with the ratio recorded in the image.
        QCOMPARE(image.size(), QSize(24, 24));
        QCOMPARE(image.devicePixelRatio(), 1.5);
        QVERIFY(!action.icon().isNull());
    }

    void otherActionsAreNeitherDestructiveNorIconed()
    {
        QAction plain(QStringLiteral("Plain"));
        QVERIFY(!MAction::isDestructive(&plain));
        QVERIFY(!MAction::isDestructive(nullptr));
        QVERIFY(MAction::svgIcon(&plain).isNull());
        QVERIFY(MAction::svgIcon(nullptr).isNull());
        QVERIFY(MAction::iconImage(&plain, QSize(16, 16), 1.0).isNull());
        QVERIFY(MAction::iconImage(nullptr, QSize(16, 16), 1.0).isNull());
    }

    void iconImageOfAPlainIcon()
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        QAction plain(QIcon(pixmap), QStringLiteral("Plain"));
        const QImage image = MAction::iconImage(&plain, QSize(16, 16), 2.0);
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // The source has only 8 pixels. Whether it is enlarged or centred unscaled, where it would
        // cover 12 to 19, pixel 16 is red.
        QCOMPARE(image.pixelColor(16, 16), QColor(Qt::red));
    }

    void destructiveFlag()
    {
        MAction action(QStringLiteral("Delete"), nullptr);
        QSignalSpy changed(&action, &QAction::changed);
        QVERIFY(!MAction::isDestructive(&action));
        action.setDestructive(true);
        action.setDestructive(true);
        // The second call sets the value already held, so it must not announce a change.
        QCOMPARE(changed.count(), 1);
        QVERIFY(MAction::isDestructive(&action));
        action.setDestructive(false);
        QCOMPARE(changed.count(), 2);
    }

    void sameIconTwiceChangesOnce()
    {
        MAction action(QStringLiteral("Search"), nullptr);
        QSignalSpy changed(&action, &QAction::changed);
        action.setIcon(Glyphs::search());
        // A second call to search() yields an icon equal to the first, and that equality keeps the
        // action silent.
        action.setIcon(Glyphs::search());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(MAction::svgIcon(&action), Glyphs::search());
        action.setIcon(Glyphs::cut());
        QCOMPARE(changed.count(), 2);
    }

    void iconFollowsTheActionsPalette()
    {
        MPalette dark;
        dark.setDarkPalette(QColor(0x808080));
        QObject owner;
        MPalettePointer::attach(&dark, &owner);
        MAction action(Glyphs::search(), QStringLiteral("Search"), &owner);
        // Returns the lightness of the brightest ink pixel. White ink gives about 255 and black
        // about 0, so one number tells the two palettes apart.
        const auto brightest = [&action] {
            const QImage image = action.icon().pixmap(QSize(32, 32), 1.0).toImage();
            int best = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Skips the empty ground and the faint edge pixels, whose colour says little
                    // about the ink.
                    if (c.alpha() > 128)
                        best = std::max(best, c.lightness());
                }
            }
            return best;
        };
        // White ink in the dark palette, black after the change to light.
        QVERIFY(brightest() > 200);
        QSignalSpy changed(&action, &QAction::changed);
        dark.setLightPalette(QColor(0x808080));
        // One palette change gives one signal, although the icon is rebuilt for it.
        QCOMPARE(changed.count(), 1);
        QVERIFY(brightest() < 60);
    }

    void paletteChangeDropsAPlainIcon()
    {
        MPalette palette;
        QObject owner;
        MPalettePointer::attach(&palette, &owner);
        MAction action(QStringLiteral("Plain icon"), &owner);
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::blue);
        // The qualified call goes past MAction::setIcon(), so the action holds an icon without an
        // SVG icon behind it.
        action.QAction::setIcon(QIcon(pixmap));
        QVERIFY(!MAction::iconImage(&action, QSize(16, 16), 1.0).isNull());

        QSignalSpy changed(&action, &QAction::changed);
        palette.setDarkPalette(QColor(0x404040));
        QCOMPARE(changed.count(), 1);
        // Such an icon does not survive a palette change, and iconImage() then has nothing to draw
        // either.
        QVERIFY(action.icon().isNull());
        QVERIFY(MAction::iconImage(&action, QSize(16, 16), 1.0).isNull());
    }
};

QTEST_MAIN(MActionTest)
#include "tst_maction.moc"
