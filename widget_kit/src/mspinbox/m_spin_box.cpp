/*
 * Implements an integer spin box from a text view and two buttons, with MSpinBoxPrivate holding
 * the state. Buttons, arrow keys, the wheel and stepUp() or stepDown() end in step(), which
 * applies step size and wrapping and calls setValue(), where the value is bounded, stored and
 * announced. Typed numbers reach setValue() too, through the text view's commitEdit(). A held
 * button or arrow key repeats through two shared timers, one for the first delay and one for the
 * repeats, so whatever ends a hold has to stop them both.
 */
#include "mspinbox/m_spin_box.h"

#include "mbutton/m_button.h"
#include "mspinbox/impl/m_spin_box_private.h"
#include "mspinbox/impl/m_spin_box_text_view.h"
#include "mspinbox/spin_box_step_button_style.h"

#include "icons/glyphs.h"
#include "icons/svg_icon.h"

#include <QBoxLayout>
#include <QDebug>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using mspinbox_impl::MSpinBoxTextView;

MSpinBoxPrivate::MSpinBoxPrivate(MSpinBox* spinBox)
    : QObject(spinBox)
    , q(spinBox)
{}

void MSpinBoxPrivate::init()
{
    textView = new MSpinBoxTextView(q);
    textView->installEventFilter(q);
    plusButton = new MButton(q);
    minusButton = new MButton(q);
    firstDelayTimer = new QTimer(this);
    firstDelayTimer->setSingleShot(true);
    firstDelayTimer->setInterval(500);
    repeatTimer = new QTimer(this);
    repeatTimer->setInterval(80);

    q->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    q->setFocusPolicy(Qt::NoFocus);
    q->setFocusProxy(textView);
    for (MButton* button : {plusButton, minusButton}) {
        button->setButtonStyle(SpinBoxStepButtonStyle::instance());
        button->setFocusPolicy(Qt::NoFocus);
    }
    applyGlyphs();

    connect(firstDelayTimer, &QTimer::timeout, this, &MSpinBoxPrivate::onFirstDelayTimeout);
    connect(repeatTimer, &QTimer::timeout, this, &MSpinBoxPrivate::onRepeatTimeout);
    textView->refresh();
    relayout();
    for (MButton* button : {plusButton, minusButton}) {
        connect(button, &QAbstractButton::pressed, this, &MSpinBoxPrivate::onButtonPressed);
        connect(button, &QAbstractButton::released, this, &MSpinBoxPrivate::onButtonReleased);
        connect(button, &QAbstractButton::clicked, this, &MSpinBoxPrivate::onButtonClicked);
    }
}

void MSpinBoxPrivate::applyGlyphs()
{
    const bool horizontal = orientation == Qt::Horizontal;
    plusButton->setIcon(horizontal ? Glyphs::squarePlus() : Glyphs::arrowUp());
    minusButton->setIcon(horizontal ? Glyphs::squareMinus() : Glyphs::arrowDown());
}

void MSpinBoxPrivate::relayout()
{
    // A widget holds one layout and refuses a second while the first is there. Deleting the layout
    // leaves its widgets alone.
    delete q->layout();
    const bool horizontal = orientation == Qt::Horizontal;
    auto* box = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, q);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    const Qt::Alignment alignment = horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    QWidget* first = horizontal ? static_cast<QWidget*>(minusButton) : plusButton;
    QWidget* last = horizontal ? static_cast<QWidget*>(plusButton) : minusButton;
    box->addWidget(first, 0, alignment);
    box->addWidget(textView, 0, alignment);
    box->addWidget(last, 0, alignment);
}

void MSpinBoxPrivate::step(bool up)
{
    // 64-bit, so that a step at the int bounds cannot overflow.
    const qint64 next = qint64(value) + (up ? stepSize : -stepSize);
    // The overshoot isn't carried over: in 0 to 99, a step of 10 from 95 gives 105, which becomes
    // 99, or 0 with wrapping.
    if (next > maximum)
        q->setValue(wrapping ? minimum : maximum);
    else if (next < minimum)
        q->setValue(wrapping ? maximum : minimum);
    else
        q->setValue(int(next));
}

void MSpinBoxPrivate::stopAutoRepeat()
{
    firstDelayTimer->stop();
    repeatTimer->stop();
    // onButtonReleased() leaves this flag alone, as the click that follows it still has to read
    // it.
    repeated = false;
}

void MSpinBoxPrivate::onButtonPressed()
{
    stepUpDirection = sender() == plusButton;
    firstDelayTimer->stop();
    repeatTimer->stop();
    // Still set if the last hold ended with the mouse off the button, as no click came to clear
    // it.
    repeated = false;
    firstDelayTimer->start();
}

void MSpinBoxPrivate::onButtonReleased()
{
    firstDelayTimer->stop();
    repeatTimer->stop();
}

void MSpinBoxPrivate::onButtonClicked()
{
    firstDelayTimer->stop();
    repeatTimer->stop();
    // A short press steps here, on the click. A button held for 1000 ms has stepped at 500 ms and
    // then every 80 ms, about 7 times, and its click adds nothing.
    if (!repeated)
        step(sender() == plusButton);
    else
        repeated = false;
}

void MSpinBoxPrivate::onFirstDelayTimeout()
{
    firstDelayTimer->stop();
    repeatTimer->stop();
    repeated = true;
    // Started before the step, so that a listener stopping the repeat (by
    // disabling the box, say) has the last word.
    repeatTimer->start();
    step(stepUpDirection);
}

void MSpinBoxPrivate::onRepeatTimeout()
{
    repeated = true;
    step(stepUpDirection);
}

MSpinBox::MSpinBox(QWidget* parent)
    : QWidget(parent)
    , d(new MSpinBoxPrivate(this))
{
    // Kept out of the private object's constructor, because the text view made here asks the box
    // for its value, which is read through d.
    d->init();
}

MSpinBox::~MSpinBox()
{
    // Also a QObject child of the box; deleted here, it leaves the list of children and isn't
    // deleted again by the base destructor.
    delete d;
}

void MSpinBox::setRange(int minimum, int maximum)
{
    if (minimum == d->minimum && maximum == d->maximum)
        return;
    if (maximum < minimum) {
        qWarning() << "MSpinBox range minimum must be less or equal to maximum";
        return;
    }
    // Both bounds are stored first, since setValue() checks against them. A value of 80 in a new
    // range of 0 to 50 becomes 50.
    d->minimum = minimum;
    d->maximum = maximum;
    setValue(qBound(minimum, d->value, maximum));
}

void MSpinBox::setMinimum(int minimum)
{
    // setRange() refuses a minimum above the current maximum and changes nothing, so to move a
    // range up, raise the maximum first or set both at once.
    setRange(minimum, d->maximum);
}

void MSpinBox::setMaximum(int maximum)
{
    setRange(d->minimum, maximum);
}

int MSpinBox::minimum() const
{
    return d->minimum;
}

int MSpinBox::maximum() const
{
    return d->maximum;
}

void MSpinBox::setValue(int value)
{
    // An edit under way is dropped even if the value stays the same; commitEdit() has left its
    // edit before it calls.
    d->textView->cancelEdit();
    if (value < d->minimum || value > d->maximum) {
        qWarning() << "Setting MSpinbox out of range value -  value will be bounded to [min, max] "
                      "range";
        value = qBound(d->minimum, value, d->maximum);
    }
    if (value == d->value)
        return;
    // Stored before refresh(), which reads it back through value(). The signal goes last, when
    // value and text agree.
    d->value = value;
    d->textView->refresh();
    emit valueChanged(value);
}

int MSpinBox::value() const
{
    return d->value;
}

void MSpinBox::setWrapping(bool wrapping)
{
    d->wrapping = wrapping;
}

bool MSpinBox::wrapping() const
{
    return d->wrapping;
}

void MSpinBox::setOrientation(Qt::Orientation orientation)
{
    if (orientation == d->orientation)
        return;
    d->orientation = orientation;
    d->applyGlyphs();
    d->relayout();
}

Qt::Orientation MSpinBox::orientation() const
{
    return d->orientation;
}

void MSpinBox::setTextEditable(bool editable)
{
    if (editable == d->textEditable)
        return;
    d->textEditable = editable;
    // Ends an edit under way but keeps its number.
    d->textView->commitEdit();
}

bool MSpinBox::isTextEditable() const
{
    return d->textEditable;
}

void MSpinBox::setTextKeysDisabled(bool disabled)
{
    if (disabled == d->textKeysDisabled)
        return;
    d->textKeysDisabled = disabled;
    d->textView->commitEdit();
    d->textView->refresh();
}

bool MSpinBox::isTextKeysDisabled() const
{
    return d->textKeysDisabled;
}

QString MSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}

void MSpinBox::stepUp()
{
    d->step(true);
}

void MSpinBox::stepDown()
{
    d->step(false);
}

bool MSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    // The text view is the box's focus proxy, so the end of a hold through lost focus shows up on
    // it.
    if (watched == d->textView && event->type() == QEvent::FocusOut)
        d->stopAutoRepeat();
    // The line edit takes key releases for itself, so the box would never
    // learn that a held arrow key came up.
    if (watched == d->textView && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !d->textView->isEditing() &&
            !key->isAutoRepeat())
            d->stopAutoRepeat();
    }
    return QWidget::eventFilter(watched, event);
}

void MSpinBox::wheelEvent(QWheelEvent* event)
{
    if (d->textView->isEditing())
        return;
    d->stopAutoRepeat();
    const int dx = int(std::lround(event->angleDelta().x() / 8.0));
    const int dy = int(std::lround(event->angleDelta().y() / 8.0));
    // A wheel delta of 120 is 15 degrees and gives one step; -240 gives two steps down, and 40
    // rounds to none but is still accepted.
    const int steps = int(std::lround(dy / 15.0));
    if (dx != 0 || dy != 0) {
        for (int i = 0; i < qAbs(steps); ++i)
            d->step(steps > 0);
    }
    event->accept();
}

void MSpinBox::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    if ((event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) || d->textView->isEditing())
        return;
    event->accept();
    // The keyboard's own repeats are swallowed: the timers set the pace, as for the buttons.
    if (event->isAutoRepeat())
        return;
    d->stepUpDirection = event->key() == Qt::Key_Up;
    d->firstDelayTimer->start();
    d->step(d->stepUpDirection);
}

void MSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
    if ((event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) || d->textView->isEditing())
        return;
    event->accept();
    if (!event->isAutoRepeat())
        d->stopAutoRepeat();
}

void MSpinBox::focusOutEvent(QFocusEvent* event)
{
    d->stopAutoRepeat();
    QWidget::focusOutEvent(event);
}

void MSpinBox::changeEvent(QEvent* event)
{
    // A disabled widget gets no mouse or key input, so the release that would end a hold may not
    // arrive.
    if (event->type() == QEvent::EnabledChange)
        d->stopAutoRepeat();
    QWidget::changeEvent(event);
}
