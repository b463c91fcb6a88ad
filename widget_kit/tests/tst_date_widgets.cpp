/*
 * Checks a date field, the picker dialog it opens and the three spin boxes for day, month and
 * year. Tests whose result depends on today first set a manual clock to a fixed moment, before any
 * date widget is created. Most go through the field: they open the picker by a click, act on it,
 * and wait until the dialog has deleted itself. The spin box rules, such as shorter months and
 * wrapping, are tested on the input widget directly.
 */
#include "date_time_duration/date_input_dialog.h"
#include "date_time_duration/date_input_widget.h"
#include "date_time_duration/impl/month_spin_box.h"
#include "date_time_duration/m_date_edit.h"
#include "mbutton/m_button.h"
#include "mspinbox/m_spin_box.h"

#include "manual_clock.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Noon on 2026-06-15 in UTC: the same calendar day in any local zone.
const QDateTime now(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);

// The click is handled synchronously, so the dialog is there when it returns. Callers keep it in a
// QPointer, since it deletes itself after closing.
DateInputDialog* openPicker(MDateEdit& edit)
{
    QTest::mouseClick(edit.pickerButton(), Qt::LeftButton);
    return edit.openDialog();
}

} // namespace

class DateWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void pickerOpensAtAUsableDate_data()
    {
        QTest::addColumn<QDate>("fieldDate");
        QTest::addColumn<QDate>("pickerDate");
        // Without a date, or with one in the future, the picker falls back to 1 January 1990.
        // Today itself is still accepted, so the limit lies between the "today" and "tomorrow"
        // rows.
        QTest::newRow("invalid") << QDate() << QDate(1990, 1, 1);
        QTest::newRow("tomorrow") << QDate(2026, 6, 16) << QDate(1990, 1, 1);
        QTest::newRow("today") << QDate(2026, 6, 15) << QDate(2026, 6, 15);
        QTest::newRow("in the past") << QDate(2001, 9, 30) << QDate(2001, 9, 30);
    }

    void pickerOpensAtAUsableDate()
    {
        QFETCH(QDate, fieldDate);
        QFETCH(QDate, pickerDate);
        ManualClock clock(now);
        MDateEdit edit;
        edit.setDate(fieldDate);
        if (!fieldDate.isValid())
            QCOMPARE(edit.text(), QStringLiteral("Undefined"));
        QPointer<DateInputDialog> picker = openPicker(edit);
        QVERIFY(picker);
        QCOMPARE(picker->date(), pickerDate);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Date Picker"));
        // This picker is neither applied nor cancelled, so the test removes it itself.
        delete picker;
    }

    void dayFollowsTheMonthsLength_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("result");
        // A 0 for year or month means that this box is left alone. The day is cut to the length of
        // the new month: 31 March becomes 28 February in 2026 but 29 February in 2024.
        QTest::newRow("31 March to February") << QDate(2026, 3, 31) << 0 << 2 << QDate(2026, 2, 28);
        QTest::newRow("31 March to February, leap year")
            << QDate(2024, 3, 31) << 0 << 2 << QDate(2024, 2, 29);
        QTest::newRow("29 February 2024 to 2025")
            << QDate(2024, 2, 29) << 2025 << 0 << QDate(2025, 2, 28);
        // April's last day is 30, so the day stays as it was and just the box's maximum drops from
        // 31 to 30.
        QTest::newRow("30 January to April") << QDate(2026, 1, 30) << 0 << 4 << QDate(2026, 4, 30);
    }

    void dayFollowsTheMonthsLength()
    {
        QFETCH(QDate, start);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, result);
        ManualClock clock(now);
        DateInputWidget widget;
        widget.setDate(start);
        QCOMPARE(widget.date(), start);
        // Listeners must not see a state in between, such as 31 February. Connected after setDate,
        // so the check covers the changes made below.
        connect(&widget, &DateInputWidget::changed, this,
                [&widget] { QVERIFY(widget.date().isValid()); });
        if (year)
            widget.yearBox()->setValue(year);
        if (month)
            widget.monthBox()->setValue(month);
        QCOMPARE(widget.date(), result);
        // The limit has to follow the month as well, or the next step up could reach a day that
        // doesn't exist.
        QCOMPARE(widget.dayBox()->maximum(), result.daysInMonth());
        QCOMPARE(widget.dayBox()->value(), result.day());
    }

    void daysAndYearsWrap()
    {
        ManualClock clock(now);
        DateInputWidget widget;
        widget.setDate(QDate(2100, 4, 30));
        widget.dayBox()->stepUp();
        // Wrapping doesn't carry: after 30 April comes 1 April, not 1 May.
        QCOMPARE(widget.date(), QDate(2100, 4, 1));
        widget.yearBox()->stepUp();
        // The years run from 1970 to 2100 and wrap as well, so one step up from the end lands at
        // the start.
        QCOMPARE(widget.date(), QDate(1970, 4, 1));
        widget.monthBox()->stepDown();
        widget.monthBox()->stepDown();
        widget.monthBox()->stepDown();
        widget.monthBox()->stepDown();
        // Four steps down from April pass March, February and January and end at December, with
        // the year still 1970.
        QCOMPARE(widget.date(), QDate(1970, 12, 1));
    }

    void monthsShowTheirShortNames()
    {
        date_time_duration_impl::MonthSpinBox box;
        QCOMPARE(box.value(), 1);
        QCOMPARE(box.textFromValue(3), QLocale().monthName(3, QLocale::ShortFormat));
        // A value past December gives empty text instead of a wrong name.
        QCOMPARE(box.textFromValue(13), QString());
        QVERIFY(box.wrapping());
        QCOMPARE(box.orientation(), Qt::Vertical);
    }

    void applyEmitsOnlyARealChange()
    {
        ManualClock clock(now);
        MDateEdit edit;
        edit.setDate(QDate(2020, 5, 17));
        // Attached after the first setDate, so it counts just what the pickers cause.
        QSignalSpy spy(&edit, &MDateEdit::dateChanged);

        QPointer<DateInputDialog> picker = openPicker(edit);
        // Applying the date the field already has closes the picker but emits nothing.
        QTest::mouseClick(picker->applyButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        // Waits until the old dialog is gone, so the next round works with a new one.
        QTRY_VERIFY(!picker);

        picker = openPicker(edit);
        picker->setDate(QDate(2020, 5, 18));
        // Cancel drops the date chosen in the dialog. That it emits nothing either shows in the
        // total of 1 after the last round.
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QCOMPARE(edit.date(), QDate(2020, 5, 17));
        QTRY_VERIFY(!picker);

        picker = openPicker(edit);
        picker->setDate(QDate(2020, 5, 18));
        QTest::mouseClick(picker->applyButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toDate(), QDate(2020, 5, 18));
        QCOMPARE(edit.date(), QDate(2020, 5, 18));
        QTRY_VERIFY(!picker);
    }

    void readOnlyHidesThePickerAndClosesIt()
    {
        ManualClock clock(now);
        QWidget window;
        auto* edit = new MDateEdit(&window);
        window.show();
        QPointer<DateInputDialog> picker = openPicker(*edit);
        QVERIFY(picker);
        // A field that becomes read-only must not be changed by a picker that is still open, so it
        // closes the dialog besides hiding the button.
        edit->setReadOnly(true);
        QVERIFY(edit->pickerButton()->isHidden());
        QTRY_VERIFY(!picker);
    }

    void escapeInAnyFieldClosesThePicker_data()
    {
        // Index into the picker's spin boxes in child order.
        QTest::addColumn<int>("field");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
    }

    void escapeInAnyFieldClosesThePicker()
    {
        QFETCH(int, field);
        ManualClock clock(now);
        QWidget window;
        window.resize(600, 400);
        auto* edit = new MDateEdit(&window);
        window.show();
        QPointer<DateInputDialog> picker = openPicker(*edit);
        QVERIFY(picker);
        const QList<MSpinBox*> spinBoxes = picker->findChildren<MSpinBox*>();
        QCOMPARE(spinBoxes.size(), 3);
        // The key goes to the line edit inside the spin box, where a user's focus would be, so
        // Escape has to find its way from there to the dialog.
        auto* text = spinBoxes.at(field)->findChild<QLineEdit*>();
        QVERIFY(text);
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!picker);
    }

    void escapeWhileTypingOnlyEndsTheTyping()
    {
        ManualClock clock(now);
        QWidget window;
        window.resize(600, 400);
        auto* edit = new MDateEdit(&window);
        edit->setDate(QDate(2001, 9, 30));
        window.show();
        QPointer<DateInputDialog> picker = openPicker(*edit);
        QVERIFY(picker);
        MSpinBox* spinBox = picker->findChildren<MSpinBox*>().constLast();
        auto* text = spinBox->findChild<QLineEdit*>();
        const QString before = text->text();
        // Leaves an unfinished entry in the field, which gives the first Escape something to undo.
        QTest::keyClick(text, Qt::Key_1);
        QTest::keyClick(text, Qt::Key_Escape);
        // Lets anything the first Escape has posted run before the picker is checked to be still
        // open.
        QCoreApplication::processEvents();
        QVERIFY(picker);
        QCOMPARE(text->text(), before);
        // Nothing is being typed now, so the same key closes the picker.
        QTest::keyClick(text, Qt::Key_Escape);
        QTRY_VERIFY(!picker);
    }

    void displayFormatIsUsed()
    {
        MDateEdit edit;
        edit.setDate(QDate(2023, 11, 2));
        edit.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(edit.text(), QStringLiteral("2023-11-02"));
        // Clearing the format brings back the locale's long date, so the expected text is built
        // from the locale as well.
        edit.setDisplayFormat(QString());
        QCOMPARE(edit.text(), QLocale().toString(QDate(2023, 11, 2), QLocale::LongFormat));
    }
};

QTEST_MAIN(DateWidgetsTest)
#include "tst_date_widgets.moc"
