// Pictures of emoticons at pixel heights, the cache of them and its clearing.

#include "emoticon.h"
#include "emoticon_config.h"
#include "emoticon_list.h"
#include "emoticon_renderer.h"
#include "impl/emoticon_renderer_impl.h"

#include <QImage>
#include <QTest>

namespace {

// Builds an emoticon outside the catalogue whose SVG lies in the test-fixtures folder. It is
// returned by value, so the caller must keep it in a variable while the renderer uses its address.
Emoticon fixture(const QString& name, const QString& file)
{
    Emoticon emoticon;
    emoticon.name = name;
    emoticon.svgPath = QStringLiteral("test-fixtures/") + file;
    return emoticon;
}

const char failedPrefix[] = "Failed to create valid SVG renderer from file: ";

} // namespace

class EmoticonRendererTest : public QObject
{
    Q_OBJECT

private slots:
    void sameRequestSharesThePicture()
    {
        // Each test makes its own renderer, so the cache counts start at zero and don't depend on
        // the order of the tests.
        emoticons_impl::EmoticonRendererImpl renderer;
        const Emoticon* grinning = EmoticonList::instance()->emoticons().first();
        const QImage first = renderer.render(grinning, 30);
        const QImage second = renderer.render(grinning, 30);
        QVERIFY(!first.isNull());
        // Equal pixel addresses prove that both images share one buffer, so the second request was
        // answered from the cache and not drawn again.
        QCOMPARE(first.constBits(), second.constBits());
        QCOMPARE(renderer.cachedImageCount(), 1);

        const QImage other = renderer.render(grinning, 31);
        QCOMPARE(other.size(), QSize(31, 31));
        // The first image is still held here, so its buffer can't have been freed and reused, and
        // a different address means a different picture.
        QVERIFY(other.constBits() != first.constBits());
        QCOMPARE(renderer.cachedImageCount(), 2);
        // Pictures are cached per height but the parsed SVG is not: two heights of one emoticon
        // give two images and one SVG renderer.
        QCOMPARE(renderer.svgRendererCount(), 1);
    }

    void widthFollowsTheAspect_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("size");
        // An empty file name stands for the first emoticon of the catalogue instead of a fixture.
        QTest::newRow("square 36 by 36 at 30") << QString() << 30 << QSize(30, 30);
        QTest::newRow("wide 48 by 36 at 30") << "wide.svg" << 30 << QSize(40, 30);
        // 7 * 48 / 36 = 9.33, so the width is cut to 9. In the same way height 1 gives 1.33 and a
        // width of 1.
        QTest::newRow("wide 48 by 36 at 7 rounds down") << "wide.svg" << 7 << QSize(9, 7);
        QTest::newRow("height 1") << "wide.svg" << 1 << QSize(1, 1);
    }

    void widthFollowsTheAspect()
    {
        QFETCH(QString, file);
        QFETCH(int, height);
        QFETCH(QSize, size);
        emoticons_impl::EmoticonRendererImpl renderer;
        const Emoticon wide = fixture(QStringLiteral("wide"), file);
        const Emoticon* emoticon =
            file.isEmpty() ? EmoticonList::instance()->emoticons().first() : &wide;
        const QImage image = renderer.render(emoticon, height);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void pictureIsDrawnOnATransparentGround()
    {
        emoticons_impl::EmoticonRendererImpl renderer;
        // The grinning face is a circle: its corners stay clear, its middle is
        // the yellow of the face.
        const QImage image = renderer.render(EmoticonList::instance()->emoticons().first(), 36);
        // At height 36 one pixel matches one unit of the 36 by 36 picture, so 0 and 35 are the
        // outermost pixels of the image.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(35, 35)), 0);
        const QColor middle = image.pixelColor(18, 8);
        QCOMPARE(middle.alpha(), 255);
        // Ranges instead of an exact colour leave room for differences in how the SVG is shaded or
        // rasterised.
        QVERIFY2(middle.red() > 200 && middle.green() > 150 && middle.blue() < 120,
                 qPrintable(middle.name()));
    }

    void unusablePicturesGiveNullAndAreTriedAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing file") << "missing.svg";
        QTest::newRow("broken file") << "broken.svg";
        QTest::newRow("zero width") << "zero-width.svg";
        QTest::newRow("zero height") << "zero-height.svg";
    }

    void unusablePicturesGiveNullAndAreTriedAgain()
    {
        QFETCH(QString, file);
        emoticons_impl::EmoticonRendererImpl renderer;
        const Emoticon emoticon = fixture(QStringLiteral("unusable"), file);
        const QString path = QStringLiteral(":/svg_emoticons_impl/test-fixtures/") + file;
        // The path is escaped because its dots would otherwise match any character. The ".*"
        // allows for other text between the prefix and the path.
        const QRegularExpression failure(QRegularExpression::escape(failedPrefix) + ".*" +
                                         QRegularExpression::escape(path));
        // The second request must log the failure again, which shows that a failed load isn't
        // remembered.
        for (int request = 0; request < 2; ++request) {
            // Qt's own parser complains about the broken file as well.
            if (file == QLatin1String("broken.svg"))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot read file"));
            // ignoreMessage covers one message only, so it is set up anew in each pass. The test
            // also fails if the expected message never comes.
            QTest::ignoreMessage(QtCriticalMsg, failure);
            QVERIFY(renderer.render(&emoticon, 30).isNull());
        }
        QCOMPARE(renderer.cachedImageCount(), 0);
        QCOMPARE(renderer.svgRendererCount(), 0);
    }

    void heightZeroIsNullAndNotCached()
    {
        emoticons_impl::EmoticonRendererImpl renderer;
        const Emoticon* grinning = EmoticonList::instance()->emoticons().first();
        QVERIFY(renderer.render(grinning, 0).isNull());
        // A negative height and a null emoticon get the same answer as height zero: a null image,
        // with nothing left in the cache.
        QVERIFY(renderer.render(grinning, -3).isNull());
        QVERIFY(renderer.render(nullptr, 30).isNull());
        QCOMPARE(renderer.cachedImageCount(), 0);
    }

    void sourceChangeEmptiesThePicturesAndKeepsTheSvg()
    {
        emoticons_impl::EmoticonRendererImpl renderer;
        const Emoticon* grinning = EmoticonList::instance()->emoticons().first();
        // The key is kept instead of a pixel address: the image is freed when the cache is
        // emptied, and a new one could get the same address, while cache keys are not reused.
        const qint64 before = renderer.render(grinning, 24).cacheKey();
        QCOMPARE(renderer.cachedImageCount(), 1);
        // The signal is emitted by hand, without changing the source, so only the reaction of the
        // renderer is tested.
        emit EmoticonConfig::instance()->emoticonsSourceChanged();
        QCOMPARE(renderer.cachedImageCount(), 0);
        QCOMPARE(renderer.svgRendererCount(), 1);
        const QImage again = renderer.render(grinning, 24);
        QVERIFY(again.cacheKey() != before);
        QCOMPARE(renderer.cachedImageCount(), 1);
        QCOMPARE(renderer.svgRendererCount(), 1);
    }

    void processWideInstance()
    {
        EmoticonRenderer* renderer = EmoticonRenderer::instance();
        QCOMPARE(renderer, EmoticonRenderer::instance());
        QCOMPARE(EmoticonConfig::instance()->emoticonsSource(), 0);
        // The heart is a single UTF-16 unit, so one QChar makes the whole key.
        const Emoticon* heart = EmoticonList::instance()->emoticonByUnicode(QString(QChar(0x2764)));
        QCOMPARE(renderer->render(heart, 20).size(), QSize(20, 20));
    }
};

// The renderer paints into images, so the tests run under a GUI application object.
QTEST_MAIN(EmoticonRendererTest)
#include "tst_emoticon_renderer.moc"
