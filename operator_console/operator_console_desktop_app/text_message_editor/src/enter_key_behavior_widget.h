#pragma once

#include "enter_key_behavior.h"

#include <QWidget>

class MCheckBox;

// Edits the Enter-key mode with six check boxes: "Send by Enter" and "New line
// by Enter" as a radio pair, each followed by the boxes of its other two keys.
// At least one new-line key stays on while Enter sends. Starts in mode 0.
class EnterKeyBehaviorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EnterKeyBehaviorWidget(QWidget* parent = nullptr);

    EnterKeyBehavior enterKeyBehavior() const;
    // Emits changed() once. A mode outside 0 to 6 leaves the radio choice as
    // it is, with every send key off and every new-line key on.
    void setEnterKeyBehavior(EnterKeyBehavior behavior);

signals:
    void changed();

private slots:
    void onModified();
    void adjustControls();

private:
    MCheckBox* m_sendByEnterCheckBox;
    MCheckBox* m_newLineByCtrlEnterCheckBox;
    MCheckBox* m_newLineByShiftEnterCheckBox;
    MCheckBox* m_newLineByEnterCheckBox;
    MCheckBox* m_sendByCtrlEnterCheckBox;
    MCheckBox* m_sendByShiftEnterCheckBox;
};
