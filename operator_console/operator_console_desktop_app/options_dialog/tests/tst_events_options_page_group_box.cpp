/*
 * Exercises the box of settings for one event on its own, without a page or a profile. Records are
 * loaded into the box and saved out again, and its controls are operated directly to see which
 * others become usable, what the labels say and which signals are sent. Several tests show the box
 * first, since visibility and keyboard input depend on it. The data-driven tests build a new box
 * for each row, so no state passes between rows.
 */
#include "impl/events_options_page_group_box.h"

#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mlabel/m_label.h"
#include "mstyle/m_style.h"
#include "palette/m_palette.h"
#include "palette_watcher/m_palette_watcher.h"
#include "picture_sheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using options_dialog_impl::EventsOptionsPageGroupBox;

namespace {

// The two pairs of flags are set crosswise: flash off with its exception on, notification on with
// its exception off. Code that mixed up the pairs would therefore not return an equal record.
EventsConfig::EventConfig groupBoxRecord()
{
    EventsConfig::EventConfig record("userMessage", "User message", 1);
    record.playSound = true;
    record.soundVolume = 42;
    record.useCustomSound = true;
    record.customSoundFilePathName = "/nowhere/ping.wav";
    record.raiseConsole = true;
    record.flashInTaskBar = false;
    record.doNotFlashInTaskBarIfActive = true;
    record.showNotification = true;
    record.notificationDurationInSeconds = 33;
    record.doNotShowNotificationIfActive = false;
    return record;
}

// Which of the box's controls can be used, by name.
QStringList enabledControls(const EventsOptionsPageGroupBox& box)
{
    // The order matters: the names come out in it and are compared as a list, so expected lists
    // must follow the same order.
    const QList<std::pair<const char*, const QWidget*>> controls = {
        {"test", box.testButton()},
        {"volume label", box.volumeLabel()},
        {"slider", box.volumeSlider()},
        {"custom sound", box.customSoundCheckBox()},
        {"file", box.soundFileField()},
        {"browse", box.browseButton()},
        {"flash exception", box.flashExceptionCheckBox()},
        {"duration", box.durationSpinBox()},
        {"notification exception", box.notificationExceptionCheckBox()}};
    QStringList names;
    for (const auto& [name, widget] : controls) {
        // isEnabled() is also false when a parent widget is disabled, so it does not matter
        // whether the box disables a control itself or a container around it.
        if (widget->isEnabled())
            names << QString::fromUtf8(name);
    }
    return names;
}

// Loaded with an own file that is missing, on a panel in the palette.
QImage groupBoxPicture(MPalette* palette)
{
    QWidget panel;
    new MPaletteWatcher(palette, &panel);
    panel.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&panel);
    auto* box = new EventsOptionsPageGroupBox(" On User message ", 1, &panel);
    layout->addWidget(box);
    box->loadFrom(groupBoxRecord());
    // The hint is read after loading, so the height allows for whatever the record made visible;
    // only the width is fixed.
    panel.resize(420, panel.sizeHint().height());
    panel.show();
    QCoreApplication::processEvents();
    return inDevicePixels(panel.grab().toImage());
}

} // namespace

class EventsOptionsPageGroupBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before any test creates a widget, and wrapped around the style the application already
    // had.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void copiesARecordInAndOut()
    {
        EventsOptionsPageGroupBox box(" On User message ", 1, nullptr);
        QCOMPARE(box.soundId(), 1);
        EventsConfig::EventConfig record = groupBoxRecord();
        box.loadFrom(record);
        // The path is padded with spaces and a tab, yet the saved record must equal the original,
        // so the box has to trim it on the way out.
        box.soundFileField()->setText("  /nowhere/ping.wav \t");
        // Starts with the same three arguments as the source record, so equality then rests on the
        // fields that saveTo() copies.
        EventsConfig::EventConfig saved("userMessage", "User message", 1);
        box.saveTo(saved);
        QCOMPARE(saved, record);

        // Out of range durations are clamped by the spin box.
        record.notificationDurationInSeconds = 250;
        // 250 seconds goes into the spin box, which holds it at its maximum of 99, and 99 is what
        // gets saved.
        box.loadFrom(record);
        box.saveTo(saved);
        QCOMPARE(saved.notificationDurationInSeconds, 99);
    }

    void enableRules_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<bool>("customSound");
        QTest::addColumn<bool>("flash");
        QTest::addColumn<bool>("notification");
        QTest::addColumn<QStringList>("enabled");
        // Own sound is ticked here although the sound is off, which shows that the first switch
        // overrides the second: even the file field and browse button stay disabled.
        QTest::newRow("sound off: nothing of it, whatever else")
            << false << true << false << false << QStringList{};
        QTest::newRow("sound on, own file")
            << true << true << false << false
            << QStringList{"test", "volume label", "slider", "custom sound", "file", "browse"};
        QTest::newRow("sound on, built-in")
            << true << false << false << false
            << QStringList{"test", "volume label", "slider", "custom sound"};
        QTest::newRow("flash and notification")
            << false << false << true << true
            << QStringList{"flash exception", "duration", "notification exception"};
    }
    void enableRules()
    {
        QFETCH(bool, playSound);
        QFETCH(bool, customSound);
        QFETCH(bool, flash);
        QFETCH(bool, notification);
        QFETCH(QStringList, enabled);
        EventsOptionsPageGroupBox box("Box", 1, nullptr);
        box.show();
        box.playSoundCheckBox()->setChecked(playSound);
        box.customSoundCheckBox()->setChecked(customSound);
        box.flashCheckBox()->setChecked(flash);
        box.notificationCheckBox()->setChecked(notification);
        // The whole list is compared, so controls missing from a row must be disabled. In the "own
        // file" row that means the flash exception, the duration and the notification exception.
        QCOMPARE(enabledControls(box), enabled);
        // In the first row an own sound is chosen with no file named, which would call for an
        // error. With the sound off, the label must stay hidden all the same.
        if (!playSound)
            QVERIFY(box.fileErrorLabel()->isHidden());
    }

    void fileErrorLabel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Choose sound file";
        QTest::newRow("blank") << "  "
                               << "Choose sound file";
        QTest::newRow("folder") << "folder"
                                << "File not found";
        QTest::newRow("missing file") << "missing.wav"
                                      << "File not found";
        QTest::newRow("existing file") << "ping.wav"
                                       << "";
    }
    void fileErrorLabel()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // A folder exists on disk but cannot be played, so it has to be reported like a missing
        // file.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // Opening for writing creates an empty file. That is enough, because the expected result
        // depends on the file being there and not on its content.
        QFile sound(dir.filePath("ping.wav"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.close();
        EventsOptionsPageGroupBox box("Box", 1, nullptr);
        box.show();
        box.playSoundCheckBox()->setChecked(true);
        box.customSoundCheckBox()->setChecked(true);
        // Empty and blank names go in unchanged. Joined to the folder they would become a real
        // path and no longer test the "Choose sound file" case.
        box.soundFileField()->setText(file.trimmed().isEmpty() ? file : dir.filePath(file));
        // A child counts as visible only while its parents are shown, hence the show() above.
        QCOMPARE(box.fileErrorLabel()->isVisible(), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(box.fileErrorLabel()->text(),
                     "<span style=\"color: red;\">" + message + "</span>");
        } else {
            QVERIFY(box.fileErrorLabel()->text().isEmpty());
        }
    }

    void volumeLabel_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        // The number is padded to two digits, so 5 gives "05" and 0 gives "00", while 100 keeps
        // its three. The trailing space is part of the text.
        QTest::newRow("one digit") << 5 << "Volume 05% ";
        QTest::newRow("full") << 100 << "Volume 100% ";
        QTest::newRow("silent") << 0 << "Volume 00% ";
    }
    void volumeLabel()
    {
        QFETCH(int, value);
        QFETCH(QString, label);
        EventsOptionsPageGroupBox box("Box", 1, nullptr);
        // A slider reports only real changes. Moving to 50 first makes sure the value under test
        // is a change, even if the slider already started there.
        box.volumeSlider()->setValue(50);
        box.volumeSlider()->setValue(value);
        QCOMPARE(box.volumeLabel()->text(), label);
    }

    void volumeMarksTheBoxOnReleaseOrKey()
    {
        EventsOptionsPageGroupBox box("Box", 1, nullptr);
        box.show();
        box.playSoundCheckBox()->setChecked(true);
        // Attached after the sound was switched on, so that change is not among the signals
        // counted.
        QSignalSpy modified(&box, &EventsOptionsPageGroupBox::dialogDataModified);
        QSlider* slider = box.volumeSlider();
        // Held: the label follows, nothing is marked until the release.
        slider->setSliderDown(true);
        slider->setValue(30);
        QCOMPARE(box.volumeLabel()->text(), "Volume 30% ");
        QCOMPARE(modified.count(), 0);
        // Letting go reports the release, and this one signal stands for the whole drag.
        slider->setSliderDown(false);
        QCOMPARE(modified.count(), 1);
        // A key moves it without a hold.
        slider->setFocus();
        // One key press is one step, 30 to 31, and it marks the box at once because no release
        // will follow.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 31);
        QCOMPARE(modified.count(), 2);
    }

    void testButtonAsksForASound()
    {
        EventsOptionsPageGroupBox box("Box", 5, nullptr);
        box.show();
        // Needed before the click: with the sound off the test button is disabled, as
        // enableRules() shows.
        box.playSoundCheckBox()->setChecked(true);
        QSignalSpy tests(&box, &EventsOptionsPageGroupBox::testSound);
        box.testButton()->click();
        QCOMPARE(tests.count(), 1);
    }

    // A picture for a person to look at: light beside dark, ratio 1 above 2.
    void pictures()
    {
        // An empty string means the pictures were saved; otherwise it holds the reason for the
        // failure.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("events_options_page_group_box.png"),
            [] { return lightAndDarkSheet(&groupBoxPicture); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(EventsOptionsPageGroupBoxTest)
#include "tst_events_options_page_group_box.moc"
