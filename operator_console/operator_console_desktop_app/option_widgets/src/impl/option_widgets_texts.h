#pragma once

#include <QString>

namespace option_widgets_impl {

// The texts of the reusable option widgets, in the current display language.
class OptionWidgetsTexts
{
public:
    static QString defaultFont();
    static QString selectFontFamily();
};

} // namespace option_widgets_impl
