#pragma once

#include "mspinbox/m_spin_box.h"

#include <QMap>

namespace date_time_duration_impl {

// A vertical spin box of the months, shown by their short names.
class MonthSpinBox : public MSpinBox
{
    Q_OBJECT

public:
    explicit MonthSpinBox(QWidget* parent = nullptr);

    // Empty for a number without a name.
    QString textFromValue(int value) const override;

private:
    QMap<int, QString> m_monthNames;
};

} // namespace date_time_duration_impl
