/*
 * Builds the picker panel and passes dates straight to and from its date widget, keeping no copy
 * itself. Both buttons end in deleteLater(), so whoever keeps a pointer to the panel needs a
 * guarded one. Apply emits accepted() before that, while date() can still be read.
 */
#include "date_time_duration/date_input_dialog.h"

#include "date_time_duration/date_input_widget.h"
#include "mbutton/m_button.h"

#include "internationalization/common_texts.h"
#include "internationalization/tr.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

DateInputDialog::DateInputDialog(QWidget* parent)
    : QWidget(parent)
    , m_dateInputWidget(new DateInputWidget(this))
    , m_applyButton(new MButton(CommonTexts::apply(), this))
    , m_cancelButton(new MButton(CommonTexts::cancel(), this))
{
    setWindowTitle(datePickerText());
    m_dateInputWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(8);
    // This stretch and the one after the date row share the spare height, so the date floats
    // between them and the buttons stay at the bottom.
    layout->addStretch();
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->setSpacing(0);
    dateRow->addWidget(m_dateInputWidget);
    layout->addLayout(dateRow);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(12);
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_cancelButton);
    layout->addLayout(buttonRow);

    connect(m_applyButton, &QAbstractButton::clicked, this, [this] {
        emit accepted();
        // Deferred, because the panel owns the button whose signal is still being handled here.
        deleteLater();
    });
    connect(m_cancelButton, &QAbstractButton::clicked, this, &QObject::deleteLater);
}

void DateInputDialog::setDate(const QDate& date)
{
    m_dateInputWidget->setDate(date);
}

QDate DateInputDialog::date() const
{
    return m_dateInputWidget->date();
}

const QString& DateInputDialog::datePickerText()
{
    // No translation of its own: every language shows the English wording.
    static const Tr tr{{Tr::English, "Date Picker"}};
    return tr.toString();
}
