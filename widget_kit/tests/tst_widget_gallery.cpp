#include "child_test_run.h"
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
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

const QString ratioTwoFile = QStringLiteral("widget_gallery_ratio2.png");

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
    image.setDevicePixelRatio(1.0);
    return image;
}

// The light and the dark panel side by side, in device pixels.
QImage sheet(double ratio)
{
    MPalette light;
    light.setLightPalette(QColor(0x808080));
    MPalette dark;
    dark.setDarkPalette(QColor(0x808080));
    const QImage left = panelImage(&light, ratio);
    const QImage right = panelImage(&dark, ratio);
    if (left.isNull() || right.isNull())
        return QImage();
    return sideBySide(left, right);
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
        QCoreApplication::setApplicationName(QStringLiteral("widget_gallery"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Gallery"));
        m_config = std::make_unique<ApplicationConfig>();
    }

    void gallery()
    {
        if (isChildTestRun()) {
            QCOMPARE(qApp->devicePixelRatio(), 2.0);
            const QImage ratioTwo = sheet(2.0);
            QVERIFY(!ratioTwo.isNull());
            QVERIFY(ratioTwo.save(ratioTwoFile));
            return;
        }
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        const QImage ratioOne = sheet(1.0);
        QVERIFY(!ratioOne.isNull());

        // Widgets take their ratio from their screen: ratio 2 needs a process
        // of its own.
        QFile::remove(ratioTwoFile);
        const ChildTestRun run = runTestFunctionInChild(
            QStringLiteral("gallery"), {{QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2")}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QImage ratioTwo(ratioTwoFile);
        QVERIFY(!ratioTwo.isNull());
        QVERIFY(ratioTwo.width() > ratioOne.width() * 3 / 2);

        QVERIFY(oneAboveTheOther(ratioOne, ratioTwo).save(QStringLiteral("widget_gallery.png")));
        QFile::remove(ratioTwoFile);
    }

private:
    std::unique_ptr<ApplicationConfig> m_config;
};

QTEST_MAIN(WidgetGalleryTest)
#include "tst_widget_gallery.moc"
