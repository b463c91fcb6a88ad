/*
 * Checks the speaker selection, both the menu of output devices and the widget that opens it,
 * against a made-up list of outputs. SpeakerOutputs puts that list in place of the system's for as
 * long as it lives, so each test creates it before the menu or widget that reads it. The data rows
 * cover what the menu lists, what picking an entry announces, and which device is named and which
 * one plays when the stored one is gone.
 */
#include "impl/linux_audio_devices_monitor.h"
#include "impl/select_speaker_option_menu.h"
#include "impl/select_speaker_option_widget.h"

#include "mlabel/m_label.h"
#include "mlabel/mouse_click_watcher.h"
#include "mstyle/m_style.h"
#include "text/mnemonic_text.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using options_dialog_impl::SelectSpeakerOptionMenu;
using options_dialog_impl::SelectSpeakerOptionWidget;
using view_commons_impl::LinuxAudioDevicesMonitor;

namespace {

// The system's outputs as the test lists them: descriptions in order, the
// default one by its index (-1: none).
class SpeakerOutputs
{
public:
    // Each output gets an id of its own, "output-0", "output-1" and so on, so two outputs with the
    // same description still count as two devices.
    SpeakerOutputs(const QStringList& descriptions, int defaultIndex)
    {
        LinuxAudioDevicesMonitor::Outputs outputs;
        for (int i = 0; i < descriptions.size(); ++i)
            outputs.ids.append("output-" + QByteArray::number(i));
        outputs.descriptions = descriptions;
        // value() returns an empty id for -1, where at() would stop the program; that is how a
        // system without a default output is made.
        outputs.defaultId = outputs.ids.value(defaultIndex);
        // The list is captured by copy, because the source is still called after this constructor
        // has returned.
        LinuxAudioDevicesMonitor::setOutputsSourceForTesting([outputs] { return outputs; });
    }
    // The source is a static setting, so it must be taken back, or the list would leak into the
    // next test. For the same reason two of these objects must not overlap.
    ~SpeakerOutputs() { LinuxAudioDevicesMonitor::setOutputsSourceForTesting({}); }
};

// "Name" for an entry, "[x] Name" when checked, "(Name)" when disabled.
QStringList speakerEntries(const SelectSpeakerOptionMenu& menu)
{
    // The mark is added before the brackets, so an entry that is both checked and disabled reads
    // "([x] USB Headset)".
    QStringList entries;
    for (const QAction* action : menu.deviceActions()) {
        QString entry = mnemonicShown(action->text());
        if (action->isChecked())
            entry.prepend("[x] ");
        if (!action->isEnabled())
            entry = "(" + entry + ")";
        entries << entry;
    }
    return entries;
}

} // namespace

class SelectSpeakerOptionTest : public QObject
{
    Q_OBJECT

private slots:
    // Set before the first widget is made, so the widgets of all tests are built under the same
    // style.
    void initTestCase() { QApplication::setStyle(MStyle::create(QApplication::style())); }

    void menuEntries_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("two of one description: one entry")
            << QStringList{"Speakers", "Headset", "Speakers"} << 0 << "Headset"
            << "Output devices" << QStringList{"Speakers", "[x] Headset"};
        // Index 2 is "Speakers": it moves to the front, is not repeated at its old place, and the
        // others keep their order.
        QTest::newRow("the default comes first, once")
            << QStringList{"Headset", "HDMI", "Speakers"} << 2 << "Speakers"
            << "Output devices" << QStringList{"[x] Speakers", "Headset", "HDMI"};
        // The stored name stays in the menu as a checked but disabled entry ahead of the real
        // outputs, so the user sees the choice without being able to pick it.
        QTest::newRow("a stored output that is gone")
            << QStringList{"Speakers"} << 0 << "USB Headset"
            << "Output devices" << QStringList{"([x] USB Headset)", "Speakers"};
        QTest::newRow("no outputs, a stored name")
            << QStringList{} << -1 << "USB Headset"
            << "Output devices" << QStringList{"([x] USB Headset)"};
        QTest::newRow("an \"&\" in a description shows as it is")
            << QStringList{"Speakers & Headphones"} << 0 << "Speakers & Headphones"
            << "Output devices" << QStringList{"[x] Speakers & Headphones"};
        // The title changes only when there is neither an output nor a stored name; the earlier
        // row without outputs still has one entry and keeps the usual title.
        QTest::newRow("no outputs, nothing stored")
            << QStringList{} << -1 << QString() << "No audio devices" << QStringList{};
    }
    void menuEntries()
    {
        QFETCH(QStringList, outputs);
        QFETCH(int, defaultIndex);
        QFETCH(QString, stored);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        // Declared first and so destroyed last: the made-up outputs stay in place for the whole
        // life of the menu.
        SpeakerOutputs system(outputs, defaultIndex);
        QWidget window;
        // Declared after the window, so it is destroyed before it, and the window never finds an
        // object on the stack among its children to delete.
        SelectSpeakerOptionMenu menu(stored, &window);
        QCOMPARE(menu.title(), title);
        QCOMPARE(speakerEntries(menu), entries);
    }

    void pickingAnEntry_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("another output") << "Headset" << QStringList{"Headset"};
        // Picking the entry that is already checked is no change, so no signal is expected.
        QTest::newRow("the checked one") << "Speakers" << QStringList{};
        QTest::newRow("an output with \"&\"") << "Tom & Jerry" << QStringList{"Tom & Jerry"};
    }
    void pickingAnEntry()
    {
        QFETCH(QString, picked);
        QFETCH(QStringList, changes);
        SpeakerOutputs system({"Speakers", "Headset", "Tom & Jerry"}, 0);
        QWidget window;
        window.resize(300, 200);
        window.show();
        SelectSpeakerOptionWidget speaker(&window);
        speaker.setDeviceName("Speakers");
        QSignalSpy modified(&speaker, &SelectSpeakerOptionWidget::dialogDataModified);
        // Emits the watcher's signal directly, which opens the menu without depending on where a
        // real click would land.
        emit speaker.findChild<MouseClickWatcher*>()->leftButtonClicked(QPoint(5, 5));
        // The widget creates the menu itself, so the test looks it up in the window. The QPointer
        // later tells whether it has been deleted.
        QPointer<SelectSpeakerOptionMenu> menu = window.findChild<SelectSpeakerOptionMenu*>();
        QVERIFY(menu);
        QSignalSpy changed(menu.data(), &SelectSpeakerOptionMenu::changed);
        // Entries are matched by the text a user sees, since the raw action text of "Tom & Jerry"
        // may carry mnemonic marks.
        for (QAction* action : menu->deviceActions()) {
            if (mnemonicShown(action->text()) == picked)
                action->trigger();
        }
        QStringList emitted;
        for (const QList<QVariant>& arguments : changed)
            emitted << arguments.first().toString();
        QCOMPARE(emitted, changes);
        // One modification per announced change: one for a new output, none for the checked one.
        QCOMPARE(modified.count(), changes.size());
        QCOMPARE(speaker.deviceName(), changes.isEmpty() ? QString("Speakers") : picked);
        // Deferred deletions are carried out only on such a request or back in the event loop.
        // Afterwards the pointer must be null, which shows that the menu doesn't pile up with each
        // opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
    }

    void labelsAndTheDeviceToPlayOn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("playsOn");
        QTest::newRow("present") << "Headset"
                                 << "Headset" << false << "Headset";
        QTest::newRow("gone: the default plays") << "USB Headset"
                                                 << "USB Headset" << true << "Speakers";
        QTest::newRow("nothing stored") << QString() << "No audio devices" << false << "Speakers";
    }
    void labelsAndTheDeviceToPlayOn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, hint);
        QFETCH(QString, playsOn);
        // Index 1 makes "Speakers" the default, the device expected to play when the stored name
        // is missing or empty.
        SpeakerOutputs system({"Headset", "Speakers"}, 1);
        SelectSpeakerOptionWidget speaker(nullptr);
        speaker.setDeviceName(stored);
        QCOMPARE(speaker.nameLabel()->text(), shown);
        // The widget is never shown, so isVisible would be false in each row; isHidden tells
        // whether the label itself was hidden.
        QCOMPARE(!speaker.hintLabel()->isHidden(), hint);
        QCOMPARE(speaker.selectedAudioDeviceName(), playsOn);
    }
};

QTEST_MAIN(SelectSpeakerOptionTest)
#include "tst_select_speaker_option.moc"
