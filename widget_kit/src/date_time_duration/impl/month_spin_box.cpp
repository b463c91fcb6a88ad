#include "date_time_duration/impl/month_spin_box.h"

#include "fonts/typography.h"

#include <QLocale>

namespace date_time_duration_impl {

MonthSpinBox::MonthSpinBox(QWidget* parent)
    : MSpinBox(parent)
{
    Typography::scaleWidgetFont(1.25, this);
    const QLocale locale;
    for (int month = 1; month <= 12; ++month)
        m_monthNames.insert(month, locale.monthName(month, QLocale::ShortFormat));
    setOrientation(Qt::Vertical);
    setTextKeysDisabled(false);
    // Moving off 0 shows the first name: the base class could only show
    // numbers while it was being built.
    setRange(1, 12);
    setWrapping(true);
}

QString MonthSpinBox::textFromValue(int value) const
{
    return m_monthNames.value(value);
}

} // namespace date_time_duration_impl
