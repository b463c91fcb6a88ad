#pragma once

#include <QDate>
#include <QWidget>

class MSpinBox;

namespace date_time_duration_impl {
class MonthSpinBox;
}

// Day, month and year in three vertical spin boxes; the date stays valid as
// the month or the year changes under a late day.
class DateInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DateInputWidget(QWidget* parent = nullptr);

    void setDate(const QDate& date);
    const QDate& date() const { return m_date; }

    MSpinBox* dayBox() const { return m_dayBox; }
    MSpinBox* monthBox() const;
    MSpinBox* yearBox() const { return m_yearBox; }

signals:
    void changed();

private slots:
    void onDayChanged(int day);
    void onMonthChanged(int month);
    void onYearChanged(int year);

private:
    void boundDay(int daysInMonth);

    QDate m_date;
    MSpinBox* m_dayBox;
    date_time_duration_impl::MonthSpinBox* m_monthBox;
    MSpinBox* m_yearBox;
};
