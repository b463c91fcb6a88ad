/*
 * Carries the state of a spin box, with its child widgets and timers, and turns button presses
 * into single or repeated steps.
 */
#pragma once

#include <QObject>

class MButton;
class MSpinBox;
class QTimer;

namespace mspinbox_impl {
class MSpinBoxTextView;
}

class MSpinBoxPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MSpinBoxPrivate(MSpinBox* spinBox);

    void init();
    void relayout();
    void applyGlyphs();
    void step(bool up);
    void stopAutoRepeat();

    MSpinBox* q;
    int value = 0;
    int minimum = 0;
    int maximum = 99;
    int stepSize = 1;
    Qt::Orientation orientation = Qt::Horizontal;
    bool textKeysDisabled = false;
    bool textEditable = false;
    bool wrapping = false;
    /* Null until init() creates it, like the buttons and timers below. */
    mspinbox_impl::MSpinBoxTextView* textView = nullptr;
    MButton* plusButton = nullptr;
    MButton* minusButton = nullptr;
    QTimer* firstDelayTimer = nullptr;
    QTimer* repeatTimer = nullptr;
    bool stepUpDirection = true;
    /* Set once a hold has stepped, so that the click ending it adds no further step. */
    bool repeated = false;

public slots:
    void onButtonPressed();
    void onButtonReleased();
    void onButtonClicked();
    void onFirstDelayTimeout();
    void onRepeatTimeout();
};
