#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class MCheckBox;

// Optional grouping of check boxes, by default exclusive: one member checked
// at a time, and a click cannot uncheck it.
class MCheckBoxesGroup : public QObject
{
    Q_OBJECT

public:
    explicit MCheckBoxesGroup(QObject* parent = nullptr);
    ~MCheckBoxesGroup() override;

    // Sets the member list and the box's group together.
    void addCheckBox(MCheckBox* checkBox);
    void removeCheckBox(MCheckBox* checkBox);
    QList<MCheckBox*> checkBoxes() const;

    bool isExclusive() const { return m_exclusive; }
    void setExclusive(bool exclusive) { m_exclusive = exclusive; }

    void onCheckBoxClicked(MCheckBox* checkBox);
    void setChecked(MCheckBox* checkBox, bool checked, bool animate);

signals:
    void checkBoxClicked(MCheckBox* checkBox);
    void checkBoxToggled(MCheckBox* checkBox, bool isChecked);

private:
    void uncheckOthers(MCheckBox* checkBox, bool animate);

    QList<QPointer<MCheckBox>> m_checkBoxes;
    bool m_exclusive = true;
};
