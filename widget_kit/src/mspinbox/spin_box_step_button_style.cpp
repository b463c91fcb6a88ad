/*
 * Gives step buttons square corners, 20 by 20 icons and margins of 4 on each side, through one
 * shared style made on first use.
 */
#include "mspinbox/spin_box_step_button_style.h"

SpinBoxStepButtonStyle::~SpinBoxStepButtonStyle() = default;

SpinBoxStepButtonStyle* SpinBoxStepButtonStyle::instance()
{
    static SpinBoxStepButtonStyle style;
    return &style;
}

QSize SpinBoxStepButtonStyle::iconSize() const
{
    return QSize(20, 20);
}

QMargins SpinBoxStepButtonStyle::contentsMargins() const
{
    return QMargins(4, 4, 4, 4);
}

double SpinBoxStepButtonStyle::borderRadius() const
{
    return 0;
}
