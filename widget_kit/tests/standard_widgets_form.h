/*
 * Builds a form with one sample of each common control, some also in a read-only, editable or
 * disabled variant, so that one picture of it exercises many drawing paths of a style. Contents
 * are fixed, and nothing is connected or shown here. The widgets are created without parents and
 * get them from the layouts, so the returned form owns them all; the form itself has no parent and
 * belongs to the caller.
 */
#pragma once

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Plain Qt widgets as the application style draws them: frame, line edits,
// combo boxes, spin boxes, group box, tab widget and push buttons.
inline QWidget* createStandardWidgetsForm()
{
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    // An empty frame has no contents to give it a size, so the minimum keeps it visible in its
    // row.
    frame->setMinimumSize(120, 30);
    layout->addRow(QStringLiteral("Frame"), frame);

    auto* lineEdit = new QLineEdit(QStringLiteral("Editable text"));
    layout->addRow(QStringLiteral("Line edit"), lineEdit);
    auto* readOnly = new QLineEdit(QStringLiteral("Read-only text"));
    readOnly->setReadOnly(true);
    layout->addRow(QStringLiteral("Read-only"), readOnly);

    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("First choice"), QStringLiteral("Second choice")});
    layout->addRow(QStringLiteral("Combo box"), combo);
    auto* editableCombo = new QComboBox;
    editableCombo->setEditable(true);
    editableCombo->addItem(QStringLiteral("Editable choice"));
    layout->addRow(QStringLiteral("Editable combo"), editableCombo);
    auto* disabledCombo = new QComboBox;
    disabledCombo->addItem(QStringLiteral("Disabled"));
    disabledCombo->setEnabled(false);
    layout->addRow(QStringLiteral("Disabled combo"), disabledCombo);

    // Both spin boxes keep Qt's default range of 0 to 99, which holds the values 42 and 7; a value
    // beyond it would be cut to the limit.
    auto* arrows = new QSpinBox;
    arrows->setValue(42);
    layout->addRow(QStringLiteral("Spin box"), arrows);
    auto* plusMinus = new QSpinBox;
    plusMinus->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    plusMinus->setValue(7);
    layout->addRow(QStringLiteral("Plus and minus"), plusMinus);

    auto* group = new QGroupBox(QStringLiteral("Group box"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(new QLabel(QStringLiteral("Inside the group")));
    layout->addRow(group);

    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("One"));
    tabs->addTab(new QLabel(QStringLiteral("Second page")), QStringLiteral("Two"));
    tabs->setMinimumHeight(80);
    layout->addRow(tabs);

    // Adding this layout as a row makes it a child of the form's layout, and its buttons become
    // children of the form.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("Push button")));
    auto* disabledButton = new QPushButton(QStringLiteral("Disabled"));
    disabledButton->setEnabled(false);
    buttons->addWidget(disabledButton);
    layout->addRow(buttons);
    return form;
}
