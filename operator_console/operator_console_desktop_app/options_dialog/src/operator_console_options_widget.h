#pragma once

#include "options_widget/options_widget.h"

namespace options_dialog_impl {

// The program's options pages of one profile, in their fixed tab order.
class OperatorConsoleOptionsWidget : public OptionsWidget
{
public:
    OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);

    // The main window's docked copy.
    static OptionsWidget* create(Profile* profile, QWidget* parent);
};

} // namespace options_dialog_impl
