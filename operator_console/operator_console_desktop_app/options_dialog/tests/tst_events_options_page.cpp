/*
 * Drives the notifications page through a real options widget and profile, then compares the
 * controls with what reaches the settings store. The test case owns one config for the whole run,
 * while openPage() replaces the widget, so a page pointer is good only until the next call or the
 * end of the test. Tests that depend on an audio output put a fake device list in place before
 * opening the page. Saved values are read back either through EventsConfig or straight from
 * QSettings.
 */
#include "impl/events_options_page.h"
#include "impl/events_options_page_group_box.h"
#include "impl/linux_audio_devices_monitor.h"
#include "impl/select_speaker_option_widget.h"

#include "config.h"
#include "events_config.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mcombo_box/m_combo_box.h"
#include "mgroup_box/m_group_box_title_widget.h"
#include "mstyle/m_style.h"
#include "options_page_picture.h"
#include "options_widget/options_widget.h"
#include "picture_sheet.h"
#include "profile.h"
#include "sound_system.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <memory>

using options_dialog_impl::EventsOptionsPage;
using options_dialog_impl::EventsOptionsPageGroupBox;
using view_commons_impl::LinuxAudioDevicesMonitor;

namespace {

// Two outputs, "Speakers" the default.
struct EventsPageOutputs
{
    EventsPageOutputs()
    {
        LinuxAudioDevicesMonitor::Outputs outputs;
        // Ids and descriptions belong together by position, so the default "output-1" is the one
        // described as "Speakers". It is second on purpose here: taking the first entry instead
        // would give "Headset".
        outputs.ids = {"output-0", "output-1"};
        outputs.descriptions = {"Headset", "Speakers"};
        outputs.defaultId = "output-1";
        // The list is captured by copy because the local is gone when the constructor returns,
        // while the source may be asked later.
        LinuxAudioDevicesMonitor::setOutputsSourceForTesting([outputs] { return outputs; });
    }
    // Runs when the test's local goes out of scope, also when a failed QCOMPARE returns early, so
    // the fake list does not reach the next test.
    ~EventsPageOutputs() { LinuxAudioDevicesMonitor::setOutputsSourceForTesting({}); }
};

} // namespace

class EventsOptionsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(MStyle::create(QApplication::style()));
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(QStringLiteral("events_options_page"));
        // A default QSettings takes its location from the organization and application names, so
        // both must be set before this clears the store, and the store must be empty before Config
        // is built on it.
        QSettings().clear();
        m_config = std::make_unique<Config>(nullptr);
        m_profile = m_config->findProfile(QStringLiteral("default"));
        QVERIFY(m_profile);
    }
    // Runs after each test. Deleting through a null pointer does nothing, so a test that opened no
    // page is fine here.
    void cleanup() { delete m_widget; }
    // Comes after the last cleanup(), so the widget that uses the profile is gone before the
    // config that supplied the profile.
    void cleanupTestCase() { m_config.reset(); }

    void newProfileDefaults()
    {
        EventsPageOutputs outputs;
        EventsOptionsPage* page = openPage();
        QCOMPARE(page->title(), "Notifications");
        QCOMPARE(page->eventList()->count(), 8);
        QCOMPARE(page->eventList()->item(0)->text(), "Visitor call");
        QCOMPARE(page->groupBoxes().first()->titleWidget()->text(), " On Visitor call ");
        const QList<int> durations{60, 60, 15, 15, 10, 15, 15, 15};
        for (int row = 0; row < 8; ++row) {
            const EventsOptionsPageGroupBox* box = page->groupBoxes().at(row);
            // Rows 0 to 3 start with sound and notification on, rows 4 to 7 with both off. The
            // other defaults are the same in all eight rows, apart from the duration.
            QCOMPARE(box->playSoundCheckBox()->isChecked(), row < 4);
            QCOMPARE(box->notificationCheckBox()->isChecked(), row < 4);
            QCOMPARE(box->volumeSlider()->value(), 100);
            QCOMPARE(box->durationSpinBox()->value(), durations.at(row));
            QVERIFY(box->flashCheckBox()->isChecked());
            QVERIFY(box->flashExceptionCheckBox()->isChecked());
            QVERIFY(box->notificationExceptionCheckBox()->isChecked());
            QVERIFY(!box->raiseWindowCheckBox()->isChecked());
            QVERIFY(!box->customSoundCheckBox()->isChecked());
        }
        QCOMPARE(page->cornerComboBox()->currentText(), "Default");
        QCOMPARE(page->speakerWidget()->deviceName(), "Speakers");
        QVERIFY(!page->hasUnsavedChanges());
    }

    void savingUntouchedWritesEveryKey()
    {
        EventsPageOutputs outputs;
        EventsOptionsPage* page = openPage();
        // Nothing was edited, so this shows that save() writes the full set of keys and not just
        // changed ones.
        page->save();
        QSettings settings;
        settings.beginGroup("profile/default/events");
        QCOMPARE(settings.value("m_notificationsCorner").toString(), "4");
        QCOMPARE(settings.value("m_audioOutputDeviceName").toString(), "Speakers");
        const QStringList subsections{"visitorCall",     "opToOpCall",  "userMessage",
                                      "systemMessage",   "newVisitor",  "operatorOnline",
                                      "operatorOffline", "operatorAway"};
        for (const QString& subsection : subsections) {
            settings.beginGroup(subsection);
            // childKeys() counts just the keys directly in the open group, so each event must have
            // exactly ten. A key added to the event record has to be counted here too.
            QCOMPARE(settings.childKeys().size(), 10);
            settings.endGroup();
        }
        const EventsConfig& stored = EventsConfig::getFrom(m_profile);
        QCOMPARE(stored.m_userMessage.notificationDurationInSeconds, 15);
        QVERIFY(!stored.m_newVisitor.playSound);
    }

    void cornerIsStoredOneBelowItsRow()
    {
        EventsPageOutputs outputs;
        EventsOptionsPage* page = openPage();
        // Row 2 is stored as 1, and reopening has to add the one back: a page that skipped the
        // shift on loading would show row 1.
        page->cornerComboBox()->setCurrentIndex(2);
        QCOMPARE(page->cornerComboBox()->currentText(), "Top right");
        QVERIFY(page->hasUnsavedChanges());
        page->save();
        QCOMPARE(EventsConfig::getFrom(m_profile).m_notificationsCorner, 1);
        page = openPage();
        QCOMPARE(page->cornerComboBox()->currentIndex(), 2);

        EventsConfig other = EventsConfig::getFrom(m_profile);
        // 9 matches no corner on offer. The page must fall back to "Default" instead of showing an
        // empty choice.
        other.m_notificationsCorner = 9;
        other.saveTo(m_profile);
        page = openPage();
        QCOMPARE(page->cornerComboBox()->currentText(), "Default");
    }

    void testWithoutAnOutputSaysSo()
    {
        // The sound module beside this program, as beside the console.
        QVERIFY(SoundSystem::instance());
        // No fake list is installed in this test, so the outcome depends on the real machine, and
        // it can run only where there is no output.
        if (!SoundSystem::instance()->defaultOutput().isNull())
            QSKIP("This machine has an audio output.");
        EventsOptionsPage* page = openPage();
        QString shown;
        // Must be armed before the click, because the click does not return while the modal
        // message box is open. The timer fires inside the box's own event loop, notes the text and
        // closes the box, which lets the click finish.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box up, the text stays empty and the comparison after the click fails.
            if (!box)
                return;
            shown = box->windowTitle() + "|" + box->text();
            box->close();
        });
        page->groupBoxes().first()->testButton()->click();
        QCOMPARE(shown, "Error|Selected audio output device is not available.\n"
                        "Please chose another device and try again.");
    }

    // Light beside dark, ratio 1 above ratio 2.
    void pictures()
    {
        EventsPageOutputs outputs;
        // The helper returns a message on failure and an empty string on success.
        const QString failure = savePicturesAtRatiosOneAndTwo(
            QStringLiteral("pictures"), QStringLiteral("events_options_page.png"), [this] {
                return lightAndDarkSheet([this](MPalette* palette) {
                    return renderOptionsPage(
                        m_profile,
                        [](OptionsWidget* widget) { return new EventsOptionsPage(widget); },
                        palette, 620);
                });
            });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // Deletes the previous widget together with its page, then builds both anew from what the
    // profile holds now. Callers that reopen must take the returned pointer, as the old one
    // dangles.
    EventsOptionsPage* openPage()
    {
        delete m_widget;
        m_widget = new OptionsWidget(m_profile);
        auto* page = new EventsOptionsPage(m_widget);
        m_widget->addOptionsPage(page);
        m_widget->resize(900, 800);
        m_widget->show();
        QCoreApplication::processEvents();
        return page;
    }

    std::unique_ptr<Config> m_config;
    Profile* m_profile = nullptr;
    // Becomes null by itself when the widget is deleted, so openPage() and cleanup() can both
    // delete it without keeping track.
    QPointer<OptionsWidget> m_widget;
};

// The test class is defined in this source file, so its generated moc code has to be included
// below it.
QTEST_MAIN(EventsOptionsPageTest)
#include "tst_events_options_page.moc"
