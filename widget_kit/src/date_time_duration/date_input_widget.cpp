/*
 * Keeps one date in step with three spin boxes. User edits and setDate() both go through the
 * boxes, whose valueChanged slots rebuild m_date and emit changed(). A new month or year first
 * narrows the day box to the length of that month, before the new date is built.
 */
#include "date_time_duration/date_input_widget.h"

#include "date_time_duration/impl/month_spin_box.h"
#include "mspinbox/m_spin_box.h"

#include "time/clock.h"

#include <QHBoxLayout>
#include <QTimer>

using date_time_duration_impl::MonthSpinBox;

DateInputWidget::DateInputWidget(QWidget* parent)
    : QWidget(parent)
    , m_date(Clock::currentDateTimeUtc().toLocalTime().date())
    , m_dayBox(new MSpinBox(this))
    , m_monthBox(new MonthSpinBox(this))
    , m_yearBox(new MSpinBox(this))
{
    m_dayBox->setOrientation(Qt::Vertical);
    m_dayBox->setTextKeysDisabled(false);
    m_dayBox->setTextEditable(true);
    m_dayBox->setRange(1, m_date.daysInMonth());
    m_dayBox->setValue(m_date.day());
    m_dayBox->setWrapping(true);

    m_monthBox->setTextEditable(true);
    m_monthBox->setValue(m_date.month());

    m_yearBox->setOrientation(Qt::Vertical);
    m_yearBox->setTextKeysDisabled(false);
    m_yearBox->setTextEditable(true);
    m_yearBox->setRange(1970, 2100);
    m_yearBox->setValue(m_date.year());
    m_yearBox->setWrapping(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_dayBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_monthBox, 0, Qt::AlignVCenter);
    layout->addWidget(m_yearBox, 0, Qt::AlignVCenter);

    // Connected after the boxes have their starting values, so construction emits no changed().
    connect(m_dayBox, &MSpinBox::valueChanged, this, &DateInputWidget::onDayChanged);
    connect(m_monthBox, &MSpinBox::valueChanged, this, &DateInputWidget::onMonthChanged);
    connect(m_yearBox, &MSpinBox::valueChanged, this, &DateInputWidget::onYearChanged);
    // The day box is the timer's context, so the call is dropped if the box is gone by then.
    QTimer::singleShot(0, m_dayBox, [this] { m_dayBox->setFocus(Qt::OtherFocusReason); });
}

MSpinBox* DateInputWidget::monthBox() const
{
    return m_monthBox;
}

void DateInputWidget::setDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // The day comes last, when its range already fits the new month: 31 would lie outside the
    // range left by a 30-day month. One call can emit changed() several times, with dates in
    // between.
    m_yearBox->setValue(date.year());
    m_monthBox->setValue(date.month());
    m_dayBox->setValue(date.day());
}

void DateInputWidget::boundDay(int daysInMonth)
{
    m_dayBox->setMinimum(1);
    m_dayBox->setMaximum(daysInMonth);
    // m_date still has the old month here. Going from 31 January to April gives min(30, 31) = 30;
    // the day box's slot stores 30 January, and the caller then builds 30 April from that day.
    m_dayBox->setValue(qMax(1, qMin(daysInMonth, m_date.day())));
}

void DateInputWidget::onDayChanged(int day)
{
    m_date = QDate(m_date.year(), m_date.month(), day);
    emit changed();
}

void DateInputWidget::onMonthChanged(int month)
{
    boundDay(QDate(m_date.year(), month, 1).daysInMonth());
    m_date = QDate(m_date.year(), month, m_date.day());
    emit changed();
}

void DateInputWidget::onYearChanged(int year)
{
    // Matters for 29 February: from 2024 to 2023 the limit falls to 28.
    boundDay(QDate(year, m_date.month(), 1).daysInMonth());
    m_date = QDate(year, m_date.month(), m_date.day());
    emit changed();
}
