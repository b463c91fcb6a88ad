/*
 * Connects the change signal of each added control to one changed() without arguments. addControl
 * tries a fixed list of types through watch, which connects on the first cast that succeeds and
 * thereby ends the search. The controls are not stored; the connections are all that links them to
 * the watcher, and Qt drops these when either end is destroyed.
 */
#include "change_watchers/ui_control_change_watcher.h"

#include "date_time_duration/m_date_edit.h"
#include "mcheck_box/m_check_box.h"
#include "mspinbox/m_spin_box.h"
#include "mtext_field/m_text_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>

UiControlChangeWatcher::UiControlChangeWatcher(QObject* parent)
    : QObject(parent)
{}

// Returns false when the control is of another type, so the caller can try the next one. True
// means the type fits, also when the unique connection was there already and nothing new was made.
template <typename Control, typename Signal>
bool UiControlChangeWatcher::watch(QObject* control, Signal signal)
{
    auto* typed = qobject_cast<Control*>(control);
    if (!typed)
        return false;
    connect(typed, signal, this, &UiControlChangeWatcher::changed, Qt::UniqueConnection);
    return true;
}

// Casts accept subclasses, so a QPushButton is caught by the QAbstractButton row. A new row for a
// subclass must stand before that of its base if it needs a different signal.
void UiControlChangeWatcher::addControl(QObject* control)
{
    if (!control) {
        qCritical() << "nullptr encountered";
        return;
    }
    // The first matching row wins, so a QCheckBox never reaches the generic
    // button row.
    const bool watched = watch<QCheckBox>(control, &QCheckBox::stateChanged) ||
                         watch<QGroupBox>(control, &QGroupBox::toggled) ||
                         watch<MCheckBox>(control, &MCheckBox::toggled) ||
                         watch<QLineEdit>(control, &QLineEdit::textChanged) ||
                         watch<QTextEdit>(control, &QTextEdit::textChanged) ||
                         watch<QRadioButton>(control, &QRadioButton::toggled) ||
                         watch<QSpinBox>(control, &QSpinBox::valueChanged) ||
                         watch<MSpinBox>(control, &MSpinBox::valueChanged) ||
                         watch<QComboBox>(control, &QComboBox::currentIndexChanged) ||
                         watch<QListWidget>(control, &QListWidget::currentRowChanged) ||
                         watch<QSlider>(control, &QSlider::valueChanged) ||
                         watch<QAbstractButton>(control, &QAbstractButton::toggled) ||
                         watch<MDateEdit>(control, &MDateEdit::dateChanged) ||
                         watch<MTextField>(control, &MTextField::textChanged);
    // A type without a row, such as QDoubleSpinBox, is logged by class name and stays unwatched,
    // so its edits never cause changed().
    if (!watched)
        qCritical().noquote() << "Unhandled type: " +
                                     QString::fromLatin1(control->metaObject()->className());
}

void UiControlChangeWatcher::addControls(const QList<QObject*>& controls)
{
    // A null or unknown entry is logged and skipped; the rest of the list is still connected.
    for (QObject* control : controls)
        addControl(control);
}
