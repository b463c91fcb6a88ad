/*
 * Holds the date and derives the label and the button from it in refresh(), which the setters end
 * with. The button opens a picker in a tool window; the picker deletes itself, so it is followed
 * through a guarded pointer. A date accepted there emits dateChanged(), while setDate() stays
 * silent.
 */
#include "date_time_duration/m_date_edit.h"

#include "date_time_duration/date_input_dialog.h"
#include "mbutton/m_button.h"
#include "mbutton/m_button_style_light.h"
#include "mlabel/m_label.h"
#include "tool_widget/tool_widget.h"

#include "icons/glyphs.h"
#include "time/clock.h"

#include <QHBoxLayout>
#include <QLocale>

MDateEdit::MDateEdit(QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(this))
    , m_pickerButton(new MButton(Glyphs::arrowDown(), this))
{
    m_pickerButton->setButtonStyle(MButtonStyleLight::defaultStyle());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_label, 1, Qt::AlignVCenter);
    layout->addWidget(m_pickerButton, 0, Qt::AlignVCenter);
    connect(m_pickerButton, &QAbstractButton::clicked, this, &MDateEdit::showDateInputDialog);
    refresh();
}

MDateEdit::~MDateEdit()
{
    // The picker has no parent of ours: it must not outlive the field.
    if (m_dialog)
        m_dialog->deleteLater();
}

void MDateEdit::setDate(const QDate& date)
{
    m_date = date;
    refresh();
}

void MDateEdit::setDisplayFormat(const QString& format)
{
    m_displayFormat = format;
    refresh();
}

void MDateEdit::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    refresh();
}

QString MDateEdit::text() const
{
    return m_label->text();
}

DateInputDialog* MDateEdit::openDialog() const
{
    return m_dialog;
}

void MDateEdit::refresh()
{
    if (!m_date.isValid()) {
        m_label->setText(QStringLiteral("Undefined"));
    } else {
        const QLocale locale;
        m_label->setText(m_displayFormat.isEmpty() ? locale.toString(m_date, QLocale::LongFormat)
                                                   : locale.toString(m_date, m_displayFormat));
    }
    m_pickerButton->setVisible(!m_readOnly);
    // Becoming read-only closes an open picker. The pointer stays set until the event loop deletes
    // it, so the accept slot tests m_readOnly as well.
    if (m_readOnly && m_dialog)
        m_dialog->deleteLater();
}

void MDateEdit::showDateInputDialog()
{
    auto* dialog = new DateInputDialog;
    m_dialog = dialog;
    const QDate today = Clock::currentDateTimeUtc().toLocalTime().date();
    // Today still counts as usable; an invalid date or tomorrow's opens the picker at 1 January
    // 1990. The field keeps its own date until the picker is accepted.
    const bool usable = m_date.isValid() && m_date <= today;
    dialog->setDate(usable ? m_date : QDate(1990, 1, 1));
    connect(dialog, &DateInputDialog::accepted, this, &MDateEdit::onDateInputDialogAccepted);
    ToolWidget::open(dialog, window());
}

void MDateEdit::onDateInputDialogAccepted()
{
    if (!m_dialog || m_readOnly)
        return;
    const QDate date = m_dialog->date();
    // Applying an unchanged date closes the picker without a signal.
    if (date == m_date)
        return;
    // Stored before the signal, so a receiver that calls date() gets the new value.
    m_date = date;
    refresh();
    emit dateChanged(date);
}
