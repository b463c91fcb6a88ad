/*
 * Puts check boxes, text fields and an information bubble into the widget gallery. Three factory
 * functions each build a finished widget under the parent they are given, and the registrations at
 * the end hand them to the gallery list with an order and a title. States that normally come from
 * focus or a click, such as the open message and the bubble, are brought about by direct calls.
 */
#include "gallery_section.h"

#include "info_button/info_button.h"
#include "info_button/info_button_overlay.h"
#include "mcheck_box/m_check_box.h"
#include "mtext_field/m_text_field.h"
#include "mtext_field/m_text_field_overlay.h"
#include "mtext_field/m_text_field_support_bar.h"

#include "validation/abstract_input_validator.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QWidget* createCheckBoxes(QWidget* parent)
{
    // The two arrays run in parallel and the row loop counts to a fixed 5, so a new mode needs an
    // entry in both and a higher bound.
    const MCheckBox::Mode modes[] = {MCheckBox::CheckBoxMode, MCheckBox::RadioButtonMode,
                                     MCheckBox::ToggleSwitchMode, MCheckBox::RotarySwitchMode,
                                     MCheckBox::UpDownSwitchMode};
    const QString names[] = {QStringLiteral("Check box"), QStringLiteral("Radio"),
                             QStringLiteral("Toggle"), QStringLiteral("Rotary"),
                             QStringLiteral("Up/down")};
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 5; ++row) {
        // Unchecked, checked, disabled unchecked, disabled checked; each in a
        // parent of its own so that radio boxes do not uncheck each other.
        for (int column = 0; column < 4; ++column) {
            // Made without a parent; the grid adopts the cell when it is added below.
            auto* cell = new QWidget;
            auto* layout = new QVBoxLayout(cell);
            layout->setContentsMargins(0, 0, 0, 0);
            // Only the first column carries the name, which so labels the whole row.
            auto* box = new MCheckBox(modes[row], column == 0 ? names[row] : QString(), cell);
            box->setChecked(column % 2 == 1);
            box->setEnabled(column < 2);
            layout->addWidget(box);
            grid->addWidget(cell, row, column);
        }
    }
    return widget;
}

QWidget* createTextFields(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(360, 200);
    auto* layout = new QVBoxLayout(widget);

    auto* required = new MTextField(widget);
    required->setTitle(QStringLiteral("Required name"));
    required->setValidator(new AbstractInputValidator(1, 20, nullptr));
    layout->addWidget(required);

    auto* tooShort = new MTextField(widget);
    tooShort->setTitle(QStringLiteral("Too short, as when focused"));
    tooShort->setValidator(new AbstractInputValidator(5, 20, nullptr));
    // Three characters stay below the lower limit of 5 given to the validator, the case the title
    // speaks of.
    tooShort->setText(QStringLiteral("abc"));
    // The message shows only under the focus, which a grab has not.
    tooShort->overlay()->supportBar()->setCollapsed(false);
    layout->addWidget(tooShort);
    layout->addStretch();
    return widget;
}

QWidget* createInfoBubble(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(360, 140);
    auto* button = new InfoButton(
        QStringLiteral("The bubble explains a setting in a few words and closes on any click."),
        widget);
    // No layout manages this widget, so the button is put by hand near the lower right corner,
    // leaving the area above and to its left free.
    button->setGeometry(300, 100, 20, 20);
    auto* bubble = new InfoButtonOverlay(button);
    bubble->place();
    bubble->releaseMouse(); // the gallery only looks
    return widget;
}

// Constructing these constants at program start is what adds the sections.
const GallerySectionRegistration checkBoxes(55, QStringLiteral("Check boxes"), &createCheckBoxes);
const GallerySectionRegistration textFields(60, QStringLiteral("Text fields"), &createTextFields);
const GallerySectionRegistration infoBubble(65, QStringLiteral("Information bubble"),
                                            &createInfoBubble);

} // namespace
