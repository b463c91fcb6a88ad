/*
 * Checks that a watcher turns a change in many kinds of control into its own changed signal, and
 * that a header watcher does the same with a delay. The control test is table driven: each row
 * holds one function that builds a control and one that changes it, and the test body is the same
 * for every row. Controls are brought into their starting state before they are watched, so the
 * setup isn't counted. The remaining tests cover the cases that report nothing, report twice or
 * log an error.
 */
#include "change_watchers/header_view_change_watcher.h"
#include "change_watchers/ui_control_change_watcher.h"
#include "date_time_duration/date_input_dialog.h"
#include "date_time_duration/m_date_edit.h"
#include "mbutton/m_button.h"
#include "mcheck_box/m_check_box.h"
#include "mspinbox/m_spin_box.h"
#include "mtext_field/m_text_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

// One row of the watcher's table: how to make the control in a parent, and
// one user-like change of it.
struct ControlRow
{
    // Also brings the control into its starting state, so it has to run before the watcher is
    // connected.
    std::function<QObject*(QWidget* parent)> create;
    std::function<void(QObject* control)> change;
};

// T is named by the caller because it can't be deduced from a generic lambda. Both functions are
// copied into the row, which outlives this call.
template <typename T>
ControlRow row(std::function<void(T*)> change, std::function<void(T*)> prepare = {})
{
    return {[prepare](QWidget* parent) -> QObject* {
                auto* control = new T(parent);
                // An empty std::function throws when called, so rows without a preparation skip
                // it.
                if (prepare)
                    prepare(control);
                return control;
            },
            [change](QObject* control) { change(static_cast<T*>(control)); }};
}

} // namespace

// Needed before ControlRow can be a test data column, and placed here because the macro
// specializes a template in the global namespace.
Q_DECLARE_METATYPE(ControlRow)

class ChangeWatchersTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlTypeReportsOneChange_data()
    {
        QTest::addColumn<ControlRow>("control");
        QTest::newRow("1 QCheckBox") << row<QCheckBox>([](auto* c) { c->setChecked(true); });
        // A group box made checkable starts out checked, so unchecking it is the real change.
        QTest::newRow("2 QGroupBox") << row<QGroupBox>([](auto* c) { c->setChecked(false); },
                                                       [](auto* c) { c->setCheckable(true); });
        QTest::newRow("3 MCheckBox") << row<MCheckBox>([](auto* c) { c->setChecked(true); });
        QTest::newRow("4 QLineEdit")
            << row<QLineEdit>([](auto* c) { c->setText(QStringLiteral("typed")); });
        QTest::newRow("5 QTextEdit")
            << row<QTextEdit>([](auto* c) { c->setPlainText(QStringLiteral("typed")); });
        QTest::newRow("6 QRadioButton") << row<QRadioButton>([](auto* c) { c->setChecked(true); });
        QTest::newRow("7 QSpinBox") << row<QSpinBox>([](auto* c) { c->setValue(5); });
        QTest::newRow("8 MSpinBox") << row<MSpinBox>([](auto* c) { c->setValue(5); });
        // The first item added to an empty combo box becomes current, so index 1 is a change while
        // index 0 would report nothing.
        QTest::newRow("9 QComboBox")
            << row<QComboBox>([](auto* c) { c->setCurrentIndex(1); },
                              [](auto* c) {
                                  c->addItems({QStringLiteral("a"), QStringLiteral("b")});
                              });
        QTest::newRow("10 QListWidget")
            << row<QListWidget>([](auto* c) { c->setCurrentRow(1); },
                                [](auto* c) {
                                    c->addItems({QStringLiteral("a"), QStringLiteral("b")});
                                });
        QTest::newRow("11 QSlider") << row<QSlider>([](auto* c) { c->setValue(5); });
        // The button has to be checkable first, otherwise setChecked has no effect.
        QTest::newRow("12 checkable QPushButton") << row<QPushButton>(
            [](auto* c) { c->setChecked(true); }, [](auto* c) { c->setCheckable(true); });
        // Goes the way a user does: open the picker, choose a date, apply it. The dialog exists
        // after the first click, so it is fetched anew in each step.
        QTest::newRow("13 MDateEdit") << row<MDateEdit>([](auto* c) {
            QTest::mouseClick(c->pickerButton(), Qt::LeftButton);
            c->openDialog()->setDate(QDate(2001, 2, 3));
            QTest::mouseClick(c->openDialog()->applyButton(), Qt::LeftButton);
        });
        QTest::newRow("14 MTextField")
            << row<MTextField>([](auto* c) { c->setText(QStringLiteral("typed")); });
    }

    void everyControlTypeReportsOneChange()
    {
        QFETCH(ControlRow, control);
        QWidget parent;
        QObject* watched = control.create(&parent);
        UiControlChangeWatcher watcher(&parent);
        // Added twice on purpose. With a second connection the single change below would be
        // counted as 2.
        watcher.addControl(watched);
        watcher.addControl(watched); // still one connection
        QSignalSpy spy(&watcher, &UiControlChangeWatcher::changed);
        // Everything from here on is counted, so one change function must cause exactly one
        // report, even the date row with its several steps.
        control.change(watched);
        QCOMPARE(spy.count(), 1);
    }

    void plainPushButtonNeverReports()
    {
        QWidget parent;
        auto* button = new QPushButton(&parent);
        UiControlChangeWatcher watcher(&parent);
        watcher.addControl(button);
        QSignalSpy spy(&watcher, &UiControlChangeWatcher::changed);
        // A button that isn't checkable is clicked but has no state that changes, which is why it
        // is silent while the checkable one in the table reports.
        button->click();
        QCOMPARE(spy.count(), 0);
    }

    void radioGroupClickReportsTwice()
    {
        QWidget parent;
        auto* first = new QRadioButton(QStringLiteral("First"), &parent);
        auto* second = new QRadioButton(QStringLiteral("Second"), &parent);
        // Checked before watching, so this doesn't count.
        first->setChecked(true);
        UiControlChangeWatcher watcher(&parent);
        watcher.addControls({first, second});
        QSignalSpy spy(&watcher, &UiControlChangeWatcher::changed);
        second->click();
        // Radio buttons with the same parent exclude each other: the click switches the second on
        // and the first off, and both are watched.
        QCOMPARE(spy.count(), 2);
    }

    void unknownAndNullControlsAreLogged()
    {
        QWidget parent;
        UiControlChangeWatcher watcher(&parent);
        // The message names the class of the control, so a type missing from the watcher can be
        // recognised in the log.
        QTest::ignoreMessage(QtCriticalMsg, "Unhandled type: QLabel");
        watcher.addControl(new QLabel(&parent));
        QTest::ignoreMessage(QtCriticalMsg, "nullptr encountered");
        watcher.addControl(nullptr);
    }

    void headerChangesArriveQueued()
    {
        QTableView view;
        // Three columns are needed, as the section is moved to visual position 2.
        QStandardItemModel model(2, 3);
        view.setModel(&model);
        view.setSortingEnabled(true);
        // Created after the model and sorting are set up, so the header changes these cause are
        // not reported.
        auto* watcher = new HeaderViewChangeWatcher(view.horizontalHeader());
        QSignalSpy spy(watcher, &HeaderViewChangeWatcher::changed);
        view.horizontalHeader()->resizeSection(0, 150);
        view.horizontalHeader()->moveSection(0, 2);
        view.horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        // Nothing has arrived yet, because delivery waits for the event loop. Once it runs, the
        // resize, the move and the new sort indicator come as 3 separate signals and are not
        // merged into one.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 3);
    }
};

QTEST_MAIN(ChangeWatchersTest)
#include "tst_change_watchers.moc"
