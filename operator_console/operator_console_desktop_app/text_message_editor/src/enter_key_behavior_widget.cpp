/*
 * Shows an EnterKeyBehavior as check boxes and reads it back from them. Two radio-style boxes
 * choose whether Enter sends or starts a new line, and only the key boxes that go with that choice
 * are visible. A toggle runs onModified, which lets adjustControls repair the combination and then
 * emits changed; setEnterKeyBehavior fills all boxes with their signals blocked, runs the same
 * repair and emits changed once. The boxes hold the only state.
 */
#include "enter_key_behavior_widget.h"

#include "mcheck_box/m_check_box.h"
#include "text_message_editor_texts.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <optional>

EnterKeyBehaviorWidget::EnterKeyBehaviorWidget(QWidget* parent)
    : QWidget(parent)
    , m_sendByEnterCheckBox(new MCheckBox(TextMessageEditorTexts::sendByEnter(), this))
    , m_newLineByCtrlEnterCheckBox(
          new MCheckBox(TextMessageEditorTexts::newLineByCtrlEnter(), this))
    , m_newLineByShiftEnterCheckBox(
          new MCheckBox(TextMessageEditorTexts::newLineByShiftEnter(), this))
    , m_newLineByEnterCheckBox(new MCheckBox(TextMessageEditorTexts::newLineByEnter(), this))
    , m_sendByCtrlEnterCheckBox(new MCheckBox(TextMessageEditorTexts::sendByCtrlEnter(), this))
    , m_sendByShiftEnterCheckBox(new MCheckBox(TextMessageEditorTexts::sendByShiftEnter(), this))
{
    m_sendByEnterCheckBox->setMode(MCheckBox::RadioButtonMode);
    m_newLineByEnterCheckBox->setMode(MCheckBox::RadioButtonMode);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    for (MCheckBox* box :
         {m_sendByEnterCheckBox, m_newLineByEnterCheckBox, m_newLineByCtrlEnterCheckBox,
          m_newLineByShiftEnterCheckBox, m_sendByCtrlEnterCheckBox, m_sendByShiftEnterCheckBox})
        layout->addWidget(box);

    // Runs before the connections below, so settling the first state emits no changed(). From
    // boxes that are all off it arrives at mode 0.
    adjustControls();

    for (MCheckBox* box :
         {m_sendByEnterCheckBox, m_newLineByCtrlEnterCheckBox, m_newLineByShiftEnterCheckBox,
          m_newLineByEnterCheckBox, m_sendByCtrlEnterCheckBox, m_sendByShiftEnterCheckBox})
        connect(box, &MCheckBox::toggled, this, &EnterKeyBehaviorWidget::onModified);
}

// Reads only the pair that goes with Enter's role, since the hidden pair may hold checks too.
// After setting mode 6, adjustControls has checked both hidden new-line boxes, yet the two
// unchecked send boxes give 6.
EnterKeyBehavior EnterKeyBehaviorWidget::enterKeyBehavior() const
{
    if (!m_sendByEnterCheckBox->isChecked()) {
        const bool ctrl = m_sendByCtrlEnterCheckBox->isChecked();
        const bool shift = m_sendByShiftEnterCheckBox->isChecked();
        if (ctrl && shift)
            return EnterKeyBehavior(3);
        if (ctrl)
            return EnterKeyBehavior(4);
        if (shift)
            return EnterKeyBehavior(5);
        return EnterKeyBehavior(6);
    }
    const bool ctrl = m_newLineByCtrlEnterCheckBox->isChecked();
    const bool shift = m_newLineByShiftEnterCheckBox->isChecked();
    if (ctrl && shift)
        return EnterKeyBehavior(0);
    if (ctrl)
        return EnterKeyBehavior(1);
    if (shift)
        return EnterKeyBehavior(2);
    // adjustControls does not leave both new-line keys off, so this state is logged and answered
    // with a valid mode.
    qCritical() << "Unexpected condition";
    return EnterKeyBehavior(1);
}

void EnterKeyBehaviorWidget::setEnterKeyBehavior(EnterKeyBehavior behavior)
{
    // Wanted states in member order; a mode outside the table wants all off.
    static constexpr std::array<std::array<bool, 6>, 7> table{{
        {true, true, true, false, false, false},
        {true, true, false, false, false, false},
        {true, false, true, false, false, false},
        {false, false, false, true, true, true},
        {false, false, false, true, true, false},
        {false, false, false, true, false, true},
        {false, false, false, true, false, false},
    }};
    const std::array<bool, 6> wanted =
        behavior.isValid() ? table[size_t(behavior.toInt())] : std::array<bool, 6>{};
    const std::array<MCheckBox*, 6> boxes{
        m_sendByEnterCheckBox,    m_newLineByCtrlEnterCheckBox, m_newLineByShiftEnterCheckBox,
        m_newLineByEnterCheckBox, m_sendByCtrlEnterCheckBox,    m_sendByShiftEnterCheckBox};

    // Box by box, the interlocks would re-check new-line keys halfway (mode 1
    // after mode 2 would end as 0), so the whole state is set quietly first.
    {
        std::array<std::optional<QSignalBlocker>, 6> blockers;
        for (size_t i = 0; i < boxes.size(); ++i)
            blockers[i].emplace(boxes[i]);
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setChecked(wanted[i]);
        // Still under the blockers. An invalid mode comes here with all boxes off and leaves as
        // mode 0.
        adjustControls();
    }
    emit changed();
}

void EnterKeyBehaviorWidget::onModified()
{
    adjustControls();
    emit changed();
}

void EnterKeyBehaviorWidget::adjustControls()
{
    if (!m_sendByEnterCheckBox->isChecked() && !m_newLineByEnterCheckBox->isChecked())
        m_sendByEnterCheckBox->setChecked(true);

    const bool sendByEnter = m_sendByEnterCheckBox->isChecked();
    m_newLineByCtrlEnterCheckBox->setVisible(sendByEnter);
    m_newLineByShiftEnterCheckBox->setVisible(sendByEnter);
    m_sendByCtrlEnterCheckBox->setVisible(!sendByEnter);
    m_sendByShiftEnterCheckBox->setVisible(!sendByEnter);

    // Both are enabled first, because a key locked by an earlier pass must become free once the
    // other is checked too. With only Ctrl checked, just the Ctrl box ends up locked.
    m_newLineByCtrlEnterCheckBox->setEnabled(true);
    m_newLineByShiftEnterCheckBox->setEnabled(true);
    const bool ctrl = m_newLineByCtrlEnterCheckBox->isChecked();
    const bool shift = m_newLineByShiftEnterCheckBox->isChecked();
    if (!ctrl && !shift) {
        // With signals live, each change here re-enters this method through onModified: the first
        // locks the Ctrl box, the second frees both.
        m_newLineByCtrlEnterCheckBox->setChecked(true);
        m_newLineByShiftEnterCheckBox->setChecked(true);
    } else if (ctrl != shift) {
        // The last new-line key cannot be switched off.
        (ctrl ? m_newLineByCtrlEnterCheckBox : m_newLineByShiftEnterCheckBox)->setEnabled(false);
    }
}
