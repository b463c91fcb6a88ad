/*
 * Draws every registered gallery section into one panel per palette and saves the light and dark
 * panels as a picture at device pixel ratios one and two. Along the way panelImage() grabs each
 * section by itself and fails the test if its size doesn't match the ratio or it shows a single
 * colour. The style, application names and configuration are set up once beforehand, since the
 * sections are created under them.
 */
#include "picture_sheet.h"
#include "tst_widget_gallery/gallery_section.h"

#include "mlabel/m_label.h"
#include "mstyle/m_style.h"
#include "palette_watcher/m_palette_watcher.h"

#include "palette/m_palette.h"

#include "application_config.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Stops at the first pixel that differs from the top left one. A section that painted nothing
// would come out in one colour. Needs an image of at least one pixel.
bool holdsMoreThanOneColour(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// Every section in one palette, two columns, in the palette's window colour.
QImage panelImage(MPalette* palette, double ratio)
{
    QWidget panel;
    new MPaletteWatcher(palette, &panel);
    panel.setAutoFillBackground(true);
    auto* grid = new QGridLayout(&panel);
    QList<QWidget*> sectionWidgets;
    const QList<GallerySection>& sections = gallerySections();
    for (int i = 0; i < sections.size(); ++i) {
        auto* cell = new QWidget(&panel);
        auto* layout = new QVBoxLayout(cell);
        auto* title = new MLabel(sections[i].title);
        title->setContrastLevel(2);
        layout->addWidget(title);
        QWidget* section = sections[i].create(cell);
        layout->addWidget(section);
        layout->addStretch();
        sectionWidgets.append(section);
        // Fills row by row: section 5 goes to row 2, column 1.
        grid->addWidget(cell, i / 2, i % 2, Qt::AlignTop | Qt::AlignLeft);
    }
    panel.adjustSize();
    // Heights that follow widths (wrapped texts) settle over a few layout passes.
    for (int i = 0; i < 4; ++i) {
        panel.grab();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    for (int i = 0; i < sectionWidgets.size(); ++i) {
        QWidget* section = sectionWidgets[i];
        const QImage grab = section->grab().toImage();
        const QString what = sections[i].title;
        // A section of 100 x 40 must give 200 x 80 pixels at ratio 2. On failure the null image
        // ends the work on this panel, with the failure already recorded under the section's
        // title.
        if (grab.size() != section->size() * ratio) {
            QTest::qFail(qPrintable(what + QStringLiteral(": grab not its size times the ratio")),
                         __FILE__, __LINE__);
            return QImage();
        }
        if (!holdsMoreThanOneColour(grab)) {
            QTest::qFail(qPrintable(what + QStringLiteral(": grab of one colour")), __FILE__,
                         __LINE__);
            return QImage();
        }
    }
    QImage image = panel.grab().toImage();
    // Lets whoever draws the image next treat it as plain pixels, without scaling it down by the
    // ratio.
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class WidgetGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QVERIFY(!gallerySections().isEmpty());
        // The options widgets of the gallery edit a profile of their own.
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        // Both names are in place before ApplicationConfig is constructed below.
        QCoreApplication::setApplicationName(QStringLiteral("widget_gallery"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Gallery"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    void gallery()
    {
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("gallery"), QStringLiteral("widget_gallery.png"), [] {
                // The ratio is read when the panel is drawn, as the same function serves both
                // pictures.
                return lightAndDarkSheet([](MPalette* palette) {
                    return panelImage(palette, qApp->devicePixelRatio());
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Kept as a member so that it outlives initTestCase() and is there while the sections are
    // drawn.
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(WidgetGalleryTest)
#include "tst_widget_gallery.moc"
