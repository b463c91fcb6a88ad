/*
 * Checks how pictures linked from download notices appear in the message pane, from the HTTP
 * request to the enlarged view over the window. PreviewFixture serves generated PNGs from a
 * loopback server; a test adds a notice, calls show(), waits until the document holds the picture
 * and then lets the layout settle before it measures. Two sizes must be kept apart: imageOf()
 * gives the bitmap stored in the document, in its own pixels, while shownSizeOf() gives the scaled
 * size the text reserves for it.
 */
#include "event_counter.h"
#include "generous_wait.h"
#include "impl/image_view_widget.h"
#include "impl/text_message_content_widget.h"
#include "impl/text_message_content_widget_resources_watcher.h"
#include "impl/text_message_pane_impl.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "text_message_pane.h"

#include "message_pane_test_fixture.h"

#include "fake_http_server.h"
#include "fake_network.h"
#include "room_to_image_preview_relations.h"
#include "web_resource_cache.h"

#include "logged_network_access_manager.h"
#include "overlay/overlay_widget.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QVBoxLayout>

using namespace text_message_pane_impl;
using namespace message_pane_test;

namespace preview_test {

// A picture of the size: a blue field with an orange diagonal band.
QByteArray pngOf(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0x3070C0));
    QPainter painter(&image);
    // The band is an eighth of the longer side, so it stays visible at each size: 75 pixels for
    // 600x300, 10 for 80x60.
    painter.setPen(QPen(QColor(0xF0A030), std::max(size.width(), size.height()) / 8));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The download notice of one picture at the server's path.
QString noticeOf(const FakeHttpServer& server, const QString& name)
{
    // PreviewFixture::imageOf() looks the picture up under a URL built in the same way; if the two
    // differed, it would find nothing.
    const QString url = server.url("/file-transfer/download/" + name).toString();
    return QStringLiteral("File sent: <a href=\"%1\">%2</a>").arg(url, name);
}

// The pane of room 100 in a shown window, its pictures from a loopback server.
struct PreviewFixture
{
    explicit PreviewFixture(QSize windowSize = QSize(420, 400))
    {
        // The sizes pick the scaling rule: 600x300 is wider than the text in a 420 pixel window,
        // 100x1000 is higher than half the viewport, and 80x60 fits within both limits.
        server.addReply("/file-transfer/download/wide.png",
                        FakeHttpReply().withBody(pngOf(QSize(600, 300))));
        server.addReply("/file-transfer/download/tall.png",
                        FakeHttpReply().withBody(pngOf(QSize(100, 1000))));
        server.addReply("/file-transfer/download/small.png",
                        FakeHttpReply().withBody(pngOf(QSize(80, 60))));
        // The delay keeps the download open long enough for a test to see the placeholder before
        // the picture.
        server.addReply("/file-transfer/download/slow.png",
                        FakeHttpReply().withBody(pngOf(QSize(80, 60))).withDelay(150));
        server.listen();
        // Set before a pane exists, so that the pane's first download already goes through this
        // manager.
        f.views.network()->accessManager = &manager;
        window.resize(windowSize);
        new QVBoxLayout(&window);
        // Without margins the pane fills the window, so a window height of 400 means a viewport of
        // 400 and a height limit of 200 for pictures.
        window.layout()->setContentsMargins(0, 0, 0, 0);
    }

    void show(MPalette* palette = nullptr)
    {
        // Put on the window ahead of the pane and the first show, so that the first painting can
        // already follow the palette.
        if (palette)
            new MPaletteWatcher(palette, &window);
        pane =
            static_cast<TextMessagePaneImpl*>(TextMessagePane::create(roomA, f.context(), &window));
        window.layout()->addWidget(pane);
        window.show();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Null when the pane has no widget for the id. imageOf() and shownSizeOf() use the result
    // unchecked, so they need a message that is in the shown pane.
    TextMessageContentWidget* content(qint64 textMessageId) const
    {
        TextMessageWidget* widget =
            pane->scrollArea()->textMessageWidgets()->findTextMessageWidget(textMessageId);
        return widget ? widget->contentWidget() : nullptr;
    }

    // The result tells the state of the preview: a null image while previews are off, 245x140 for
    // the placeholder during loading or after a failure, and the picture's full pixel size once it
    // has arrived.
    QImage imageOf(qint64 textMessageId, const QString& name) const
    {
        const QUrl url = server.url("/file-transfer/download/" + name);
        return content(textMessageId)
            ->document()
            ->resource(QTextDocument::ImageResource, url)
            .value<QImage>();
    }

    // Looks at the first image of the message only. Without an image the result is the invalid
    // size (-1, -1), which differs from the (0, 0) of a preview that is switched off.
    QSize shownSizeOf(qint64 textMessageId) const
    {
        const QList<QTextFragment> fragments = content(textMessageId)->imageFragments();
        if (fragments.isEmpty())
            return QSize();
        const QTextImageFormat format = fragments.first().charFormat().toImageFormat();
        return QSize(qRound(format.width()), qRound(format.height()));
    }

    int getsOf(const QString& name) const
    {
        int count = 0;
        // The comparison adds 1 for a matching path and 0 otherwise. Tests use the count to show
        // that a picture is not fetched while previews are off and not fetched twice once they are
        // on.
        for (const FakeHttpRequest& request : server.requests())
            count += request.path == "/file-transfer/download/" + name.toLatin1();
        return count;
    }

    void setPreviews(bool shown)
    {
        f.context()->roomToImagePreviewRelations()->setImagePreviewShown(roomA, shown);
    }

    // Members are destroyed in reverse order, so the window goes first and takes the pane with it
    // while the manager, the server and the room still exist. Keep the window below them.
    PaneFixture f;
    FakeHttpServer server;
    LoggedNetworkAccessManager manager;
    QWidget window;
    TextMessagePaneImpl* pane = nullptr;
};

} // namespace preview_test

// Tests that need a pane build a fresh PreviewFixture, so no downloaded picture or preview setting
// is carried over. A function ending in _data fills the rows that its namesake fetches by column
// name.
class ImagePreviewsTest : public QObject
{
    Q_OBJECT

private slots:
    void svgPicturesCanBeDecoded()
    {
        // Qt reads SVG through an image format plugin that is found at run time. If it is missing,
        // the build still succeeds and only the decoding fails, which this check brings to light.
        QVERIFY(QImageReader::supportedImageFormats().contains("svg"));
    }

    // Switching may change the image resource and its size in the text, but not the widget or its
    // document. Both pointers are therefore kept from the first state and compared after each
    // switch; a rebuilt message would lose them.
    void switchingPreviewsKeepsTheMessage()
    {
        preview_test::PreviewFixture p;
        // Switched off before the pane exists; otherwise show() would start the download and the
        // count of 0 below could not hold.
        p.setPreviews(false);
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "slow.png")));
        p.show();
        TextMessageContentWidget* content = p.content(1);
        QTextDocument* document = content->document();
        QVERIFY(document->toHtml().contains(
            QRegularExpression(QStringLiteral("href=\"[^\"]*slow\\.png\""))));
        // Off: the link and an empty place.
        QVERIFY(p.imageOf(1, "slow.png").isNull());
        QCOMPARE(p.shownSizeOf(1), QSize(0, 0));
        QCOMPARE(p.getsOf("slow.png"), 0);

        // On: the placeholder while it loads, then the picture.
        p.setPreviews(true);
        // Read without an event turn in between: the placeholder has to be there when
        // setPreviews() returns. The 150 ms delay of the reply keeps the picture from getting in
        // first.
        QCOMPARE(p.imageOf(1, "slow.png").size(), QSize(245, 140));
        QTRY_COMPARE(p.imageOf(1, "slow.png").size(), QSize(80, 60));
        preview_test::PreviewFixture::settle();
        QCOMPARE(p.shownSizeOf(1), QSize(80, 60));
        QCOMPARE(p.content(1), content);
        QCOMPARE(content->document(), document);
        // One request in all, so neither the picture's arrival nor the layout after it has asked
        // the server again.
        QCOMPARE(p.getsOf("slow.png"), 1);

        // Off again: empty.
        p.setPreviews(false);
        // Again read at once: the picture has to leave the document within the call, although it
        // was fully loaded.
        QVERIFY(p.imageOf(1, "slow.png").isNull());
        QCOMPARE(p.shownSizeOf(1), QSize(0, 0));
        QCOMPARE(p.content(1), content);
    }

    void failedDownloadKeepsThePlaceholder()
    {
        preview_test::PreviewFixture p;
        // No reply was registered for gone.png, so the download fails. The expected log line must
        // be announced beforehand and match exactly; QTest also reports a failure if it never
        // appears.
        QTest::ignoreMessage(
            QtDebugMsg, qPrintable("Cannot download resource: " +
                                   p.server.url("/file-transfer/download/gone.png").toString()));
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "gone.png")));
        p.show();
        // The cache is reached through the message's content widget, so the spy can only be
        // attached once the pane is shown.
        QSignalSpy loaded(p.content(1)->resourcesWatcher()->cache(),
                          &WebResourceCache::webResourceLoaded);
        QVERIFY(loaded.wait(generousWaitMs));
        // A failed download is announced by the same signal as a good one; the empty byte array is
        // what marks the failure.
        QVERIFY(loaded.first().at(1).toByteArray().isEmpty());
        QCOMPARE(p.getsOf("gone.png"), 1);
        QCOMPARE(p.imageOf(1, "gone.png").size(), QSize(245, 140));
    }

    void scaling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("windowSize");
        // An empty size stands for a result that depends on the text width, which scaling() then
        // reads from the content widget.
        QTest::addColumn<QSize>("expected");
        // The text is as wide as the pane offers: 420 less the margins.
        QTest::newRow("wider than the text: text width, proportions kept")
            << "wide.png" << QSize(420, 600) << QSize(0, 0);
        // Half of 400 is 200, a fifth of the picture's 1000, so the width shrinks from 100 to 20
        // as well. The first row uses a window 600 high so that this limit of 300 does not
        // interfere with the width limit.
        QTest::newRow("tall: half the viewport") << "tall.png" << QSize(420, 400) << QSize(20, 200);
        QTest::newRow("small: its own size") << "small.png" << QSize(420, 400) << QSize(80, 60);
    }
    void scaling()
    {
        QFETCH(QString, name);
        QFETCH(QSize, windowSize);
        QFETCH(QSize, expected);
        preview_test::PreviewFixture p(windowSize);
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, name)));
        p.show();
        // The placeholder is 245 wide and none of the three pictures is, so another width means
        // that the picture has replaced it.
        QTRY_VERIFY(p.imageOf(1, name).width() != 245);
        preview_test::PreviewFixture::settle();
        const QSize shown = p.shownSizeOf(1);
        TextMessageContentWidget* content = p.content(1);
        if (expected.isEmpty()) {
            // As wide as the text allows, half as high.
            QVERIFY2(shown.width() <= content->width() && shown.width() > content->width() - 2,
                     qPrintable(QString("%1 in %2").arg(shown.width()).arg(content->width())));
            // The picture is 600x300, so twice the shown height should equal the width; two pixels
            // are allowed for rounding.
            QVERIFY(qAbs(shown.height() * 2 - shown.width()) <= 2);
        } else {
            QCOMPARE(shown, expected);
        }
        QVERIFY(content->width() < p.pane->width());
    }

    // The size has to be worked out from the original picture after each resize, since 20x200
    // could not grow back from itself. A height of 1500 allows 750 and gives 75x750; 2400 would
    // allow 1200, but a picture is not enlarged beyond its own 100x1000.
    void tallerPaneLetsThePictureGrowBack()
    {
        preview_test::PreviewFixture p(QSize(420, 400));
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "tall.png")));
        p.show();
        QTRY_COMPARE(p.imageOf(1, "tall.png").size(), QSize(100, 1000));
        preview_test::PreviewFixture::settle();
        QCOMPARE(p.shownSizeOf(1), QSize(20, 200));
        p.window.resize(420, 1500);
        preview_test::PreviewFixture::settle();
        QCOMPARE(p.shownSizeOf(1), QSize(75, 750));
        p.window.resize(420, 2400);
        preview_test::PreviewFixture::settle();
        QCOMPARE(p.shownSizeOf(1), QSize(100, 1000));
    }

    // A picture as wide as the text, in a room long enough for the scroll
    // bar: once shown, the pane stops laying itself out (the viewport's width
    // went back and forth with the bar, and the picture's height with it).
    void aWidePictureInALongRoomFallsQuiet()
    {
        preview_test::PreviewFixture p(QSize(420, 300));
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "wide.png")));
        QString words;
        // Two hundred words wrap into far more lines than a 300 pixel window holds, which brings
        // up the scroll bar that the check below requires.
        for (int i = 0; i < 200; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        p.f.add(messageOf(2, TextMessageType::Visitor, strangerNumber, words, 2000));
        p.show();
        QTRY_VERIFY(p.imageOf(1, "wide.png").width() == 600);
        QWidget* viewport = p.pane->scrollArea()->viewport();
        QVERIFY(p.pane->scrollArea()->verticalScrollBar()->isVisible());
        EventCounter counter(QEvent::Resize);
        viewport->installEventFilter(&counter);
        // A few turns for what the picture's arrival set off, then none.
        preview_test::PreviewFixture::settle();
        // Resizes caused by the picture's arrival are legitimate, so the count starts anew after
        // settling. A layout that chases its own result would go on sending resizes during the ten
        // turns.
        counter.count = 0;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(counter.count, 0);
        // The scroll bar is visible and the viewport is still as wide as the scroll area, so the
        // bar takes no width from the text. Its coming and going can then no longer change the
        // picture's size.
        QCOMPARE(viewport->width(), p.pane->scrollArea()->width());
    }

    // At device pixel ratio 2 a picture keeps one image pixel per device
    // pixel: half its size in logical pixels.
    void ratioTwoShowsHalfThePixelSize()
    {
        // Qt reads QT_SCALE_FACTOR when the application starts, so this process cannot change its
        // ratio. The parent run starts only this function again in a child process and passes on
        // its result; the child skips this branch and does the checks.
        if (!isChildTestRun()) {
            const ChildTestRun run =
                runTestFunctionInChild("ratioTwoShowsHalfThePixelSize", {{"QT_SCALE_FACTOR", "2"}});
            QVERIFY2(run.exitCode == 0, qPrintable(run.output));
            return;
        }
        // Makes sure the variable took effect; at ratio 1 the checks below would test something
        // else.
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        preview_test::PreviewFixture p;
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "small.png")));
        p.show();
        QTRY_COMPARE(p.imageOf(1, "small.png").size(), QSize(80, 60));
        preview_test::PreviewFixture::settle();
        QCOMPARE(p.shownSizeOf(1), QSize(40, 30));
    }

    void imageView_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRect>("drawn");
        // The smaller factor wins: 200/400 is 0.5 and 100/400 is 0.25, which gives 100x100 with
        // (200 - 100) / 2 = 50 left on each side. The next row has 0.25 and 0.5, so 200x50 starts
        // at y 25. The last picture would fit five times over but stays at 40x20, placed at (80,
        // 40).
        QTest::newRow("larger: fitted and centred")
            << QSize(400, 400) << QSize(200, 100) << QRect(50, 0, 100, 100);
        QTest::newRow("wider: fitted and centred")
            << QSize(800, 200) << QSize(200, 100) << QRect(0, 25, 200, 50);
        QTest::newRow("smaller: own size, centred")
            << QSize(40, 20) << QSize(200, 100) << QRect(80, 40, 40, 20);
    }
    void imageView()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, widget);
        QFETCH(QRect, drawn);
        QImage picture(image, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        ImageViewWidget view(picture, nullptr);
        QCOMPARE(view.sizeHint(), image);
        view.resize(widget);
        QCOMPARE(view.imageRect(), drawn);
        // grab() paints the widget into a pixmap even though it was never shown, so the test needs
        // no window.
        const QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(grabbed.pixelColor(drawn.center()), QColor(Qt::red));
        // The pixel just left of the picture must be background. The row that fills the whole
        // width starts at 0 and has no such pixel.
        if (drawn.left() > 0)
            QVERIFY(grabbed.pixelColor(drawn.left() - 1, drawn.center().y()) != QColor(Qt::red));
    }

    void clickOnAPreviewOpensTheViewAClickBesideClosesIt()
    {
        preview_test::PreviewFixture p(QSize(420, 400));
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "small.png")));
        p.show();
        QTRY_COMPARE(p.imageOf(1, "small.png").size(), QSize(80, 60));
        preview_test::PreviewFixture::settle();
        TextMessageContentWidget* content = p.content(1);
        QPoint onPicture;
        // The picture's height in the message depends on the text around it, so column 20 is
        // searched downwards for the first row that hits it. The picture is 80 wide, so that
        // column can meet it.
        for (int y = 0; y < content->height() && onPicture.isNull(); ++y)
            if (!content->imageAt(QPoint(20, y)).isNull())
                onPicture = QPoint(20, y);
        QVERIFY(!onPicture.isNull());
        QTest::mouseClick(content, Qt::LeftButton, {}, onPicture);
        // The QPointer turns null when the overlay is destroyed, which is how the end of the test
        // sees that it has gone.
        QPointer<OverlayWidget> overlay = p.window.findChild<OverlayWidget*>();
        QVERIFY(overlay);
        auto* view = qobject_cast<QWidget*>(overlay->hostedWidget());
        QVERIFY(dynamic_cast<ImageViewWidget*>(view));
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(2, 2));
        // Carries out a deletion already asked for with deleteLater(); the retry after it covers
        // one that is asked for only later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!overlay);
    }

    // Pictures to look at: the placeholder, a loaded preview and the image
    // view; light and dark, ratio 1 above 2.
    void pictures()
    {
        // The returned text is empty on success and otherwise says what went wrong.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("image_previews.png"),
            [] { return lightAndDarkSheet(&previewsPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    static QImage previewsPicture(MPalette* palette)
    {
        preview_test::PreviewFixture p(QSize(420, 520));
        // The server never answers this request, so the placeholder is still there when the window
        // is grabbed.
        p.server.addReply("/file-transfer/download/waiting.png", FakeHttpReply().withSilence());
        p.f.add(messageOf(1, TextMessageType::System, myNumber,
                          preview_test::noticeOf(p.server, "waiting.png")));
        p.f.add(messageOf(2, TextMessageType::System, strangerNumber,
                          preview_test::noticeOf(p.server, "wide.png"), 1000));
        p.show(palette);
        // Without the wide picture the sheet would show a second placeholder, so a timeout gives
        // up with a null image.
        if (!QTest::qWaitFor([&] { return p.imageOf(2, "wide.png").width() == 600; },
                             generousWaitMs))
            return QImage();
        preview_test::PreviewFixture::settle();
        const QImage pane = p.window.grab().toImage();
        QImage picture(600, 300, QImage::Format_ARGB32);
        picture.loadFromData(preview_test::pngOf(QSize(600, 300)));
        QWidget viewWindow;
        new MPaletteWatcher(palette, &viewWindow);
        viewWindow.resize(420, 260);
        auto* view = new ImageViewWidget(picture, nullptr);
        // The view is built without a parent and handed to the overlay, as in the click test
        // above, here with a window of its own so that pane and view can be put into one picture.
        OverlayWidget::showWidget(view, &viewWindow);
        viewWindow.show();
        preview_test::PreviewFixture::settle();
        return oneAboveTheOther(pane, viewWindow.grab().toImage());
    }
};

// The class with Q_OBJECT lives in this source file and not in a header, so its moc output has to
// be included here for the test to link.
QTEST_MAIN(ImagePreviewsTest)
#include "tst_image_previews.moc"
