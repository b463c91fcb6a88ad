/*
 * Checks how the tray icon labels the state of the HTTP channel when the program runs with the
 * diagnostics option. Each picture starts from a fixture that would show a visitor count, so a
 * test can tell a label, red on the state icon, from the count that otherwise stays. Most tests
 * put a channel state into the network's diagnostics and take the picture; one also sends the
 * network event to see a living tray icon redraw. All of them depend on main() passing the option.
 */
#include "tray_test_fixture.h"

#include "console_option_main.h"
#include "diagnostics_config.h"
#include "http_channel_state.h"
#include "network_event.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// With the count on, logged in and monitoring 7 visitors, so that a label
// must also keep the count away.
void setUpCountedVisitors(TrayFixture& fixture)
{
    fixture.setShowVisitorCount(true);
    fixture.views.logIn(10);
    fixture.addVisitors(7);
}

// Takes a plain number and casts it, so that a test can also pass a value outside the known
// states. Each call has its own fixture, so channel states do not pile up between pictures.
QImage imageInChannelState(int channelState)
{
    TrayFixture fixture;
    setUpCountedVisitors(fixture);
    fixture.network()->diagnostics.channelStates.append(
        HttpChannelState(HttpChannelState::Value(channelState)));
    return fixture.image();
}

} // namespace

// This program runs as the console does when started with "--diagnostics".
class SystemTrayIconDiagnosticsTest : public QObject
{
    Q_OBJECT

private slots:
    // Guards the other tests: without the option, missing labels would say nothing about the
    // drawing.
    void startedWithTheOption() { QVERIFY(DiagnosticsConfig::isDiagnosticsCommandLineOptionSet()); }

    // Three of the six states get a label. Idle, stream and fail leave the visitor count in place.
    void channelStateLabel_data()
    {
        QTest::addColumn<int>("channelState");
        QTest::addColumn<bool>("label");
        QTest::newRow("idle") << int(HttpChannelState::Idle) << false;
        QTest::newRow("stream start") << int(HttpChannelState::StreamStart) << true;
        QTest::newRow("stream") << int(HttpChannelState::Stream) << false;
        QTest::newRow("stream and poll") << int(HttpChannelState::StreamAndPoll) << true;
        QTest::newRow("poll") << int(HttpChannelState::Poll) << true;
        QTest::newRow("fail") << int(HttpChannelState::Fail) << false;
    }
    void channelStateLabel()
    {
        QFETCH(int, channelState);
        QFETCH(bool, label);
        const QImage image = imageInChannelState(channelState);
        if (!label) {
            // The count, as without the option.
            QCOMPARE(image.pixelColor(0, 0), QColor(0x234809));
            QCOMPARE(countPixels(image, qRgb(255, 0, 0)), 0);
            return;
        }
        // Red letters over the state icon, and no count.
        QVERIFY(countPixels(image, qRgb(255, 0, 0)) > 20);
        // The online icon's green square shows around the letters.
        QVERIFY(countPixels(image, qRgb(0x29, 0x68, 0x00)) > 500);
        // The bottom left corner is transparent in the state icon, whereas the count's background
        // would fill it.
        QCOMPARE(qAlpha(image.pixel(0, 63)), 0);
        QCOMPARE(countPixels(image, qRgb(0x23, 0x48, 0x09)), 0);
    }

    void threeDifferentLabels()
    {
        const QImage streamStart = imageInChannelState(HttpChannelState::StreamStart);
        const QImage streamAndPoll = imageInChannelState(HttpChannelState::StreamAndPoll);
        const QImage poll = imageInChannelState(HttpChannelState::Poll);
        // Three comparisons cover every pair, so no two labels can look alike.
        QVERIFY(streamStart != streamAndPoll);
        QVERIFY(streamAndPoll != poll);
        QVERIFY(poll != streamStart);
    }

    void unknownChannelStateGivesNoLabel()
    {
        // The message comes from drawing the picture in the next line, so it has to be announced
        // first.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled case: 8");
        QCOMPARE(imageInChannelState(8).pixelColor(0, 0), QColor(0x234809));
    }

    void channelEventRedraws()
    {
        TrayFixture fixture;
        setUpCountedVisitors(fixture);
        std::unique_ptr<SystemTrayIcon> tray(fixture.createTray());
        const qint64 key = tray->icon().cacheKey();
        // The key was taken before this, and appending to the list announces nothing by itself;
        // the event emitted next is what tells the icon to redraw.
        fixture.network()->diagnostics.channelStates.append(HttpChannelState::Poll);
        emit fixture.network()->networkEvent(HttpChannelStateChangedNetworkEvent());
        QVERIFY(tray->icon().cacheKey() != key);
        QVERIFY(countPixels(tray->icon().pixmap(64, 64).toImage(), qRgb(255, 0, 0)) > 20);
    }

    // For a person to look at: the three labels.
    void pictures()
    {
        const auto render = [](MPalette* palette) {
            const qreal ratio = qGuiApp->devicePixelRatio();
            const QList<int> labelled{HttpChannelState::StreamStart,
                                      HttpChannelState::StreamAndPoll, HttpChannelState::Poll};
            const int gap = 8;
            // Three cells of 72 and a closing gap make 224 by 80 logical pixels, then scaled to
            // device pixels.
            QImage sheet(QSize(labelled.size() * (64 + gap) + gap, 64 + 2 * gap) * ratio,
                         QImage::Format_ARGB32);
            sheet.setDevicePixelRatio(ratio);
            sheet.fill(palette->bg(0));
            QPainter painter(&sheet);
            for (int i = 0; i < labelled.size(); ++i) {
                const QIcon icon(QPixmap::fromImage(imageInChannelState(labelled[i])));
                painter.drawPixmap(gap + i * (64 + gap), gap, icon.pixmap(QSize(64, 64), ratio));
            }
            return sheet;
        };
        const QString failure =
            savePicturesAtRatiosOneAndTwo("pictures", "system_tray_icon_diagnostics.png",
                                          [&render] { return lightAndDarkSheet(render); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

// Written out because QTEST_MAIN leaves no room for adding a command line option.
int main(int argc, char** argv)
{
    return execWithConsoleOption<SystemTrayIconDiagnosticsTest>(argc, argv, "--diagnostics");
}

#include "tst_system_tray_icon_diagnostics.moc"
