/*
 * Keeps the members of a group in step by driving them through MCheckBox::setCheckedWithNotify.
 * Clicks arrive in onCheckBoxClicked and other changes in setChecked; when the group is exclusive,
 * both check the new member first and then uncheck the others.
 */
#include "mcheck_box/m_check_boxes_group.h"

#include "mcheck_box/m_check_box.h"

MCheckBoxesGroup::MCheckBoxesGroup(QObject* parent)
    : QObject(parent)
{}

MCheckBoxesGroup::~MCheckBoxesGroup() = default;

void MCheckBoxesGroup::addCheckBox(MCheckBox* checkBox)
{
    if (!checkBox || m_checkBoxes.contains(checkBox))
        return;
    // A box belongs to one group at a time, so joining this one leaves the former.
    if (checkBox->m_group)
        checkBox->m_group->removeCheckBox(checkBox);
    m_checkBoxes.append(checkBox);
    checkBox->m_group = this;
}

void MCheckBoxesGroup::removeCheckBox(MCheckBox* checkBox)
{
    if (m_checkBoxes.removeAll(checkBox) && checkBox->m_group == this)
        checkBox->m_group = nullptr;
}

QList<MCheckBox*> MCheckBoxesGroup::checkBoxes() const
{
    QList<MCheckBox*> boxes;
    for (const QPointer<MCheckBox>& box : m_checkBoxes)
        if (box)
            boxes.append(box);
    return boxes;
}

void MCheckBoxesGroup::onCheckBoxClicked(MCheckBox* checkBox)
{
    // Emitted before the state changes, so slots see the old one; a click on the checked member of
    // an exclusive group is announced too, though it changes nothing.
    emit checkBoxClicked(checkBox);
    if (m_exclusive && checkBox->isChecked())
        return;
    checkBox->setCheckedWithNotify(!checkBox->isChecked(), true);
    if (m_exclusive)
        uncheckOthers(checkBox, true);
}

void MCheckBoxesGroup::setChecked(MCheckBox* checkBox, bool checked, bool animate)
{
    if (checked == checkBox->isChecked() || (m_exclusive && !checked))
        return;
    checkBox->setCheckedWithNotify(checked, animate);
    if (m_exclusive)
        uncheckOthers(checkBox, animate);
}

void MCheckBoxesGroup::uncheckOthers(MCheckBox* checkBox, bool animate)
{
    for (MCheckBox* other : checkBoxes())
        if (other != checkBox && other->isChecked())
            other->setCheckedWithNotify(false, animate);
}
