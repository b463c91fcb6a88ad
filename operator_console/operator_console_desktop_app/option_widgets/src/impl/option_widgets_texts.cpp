/*
 * Supplies the option widgets' texts, each from a table of translations that is built on the first
 * call and kept.
 */
#include "impl/option_widgets_texts.h"

#include "internationalization/tr.h"

namespace option_widgets_impl {

QString OptionWidgetsTexts::defaultFont()
{
    static const Tr tr{{Tr::English, "Default font"},
                       {Tr::Russian, "Шрифт по умолчанию"},
                       {Tr::Chinese, "默认字体"},
                       {Tr::German, "Standardschrift"},
                       {Tr::French, "Police par défaut"}};
    return tr.toString();
}

QString OptionWidgetsTexts::selectFontFamily()
{
    // Ends in a dash because the caller appends the application's name.
    static const Tr tr{{Tr::English, "Select Font Family - "}};
    return tr.toString();
}

} // namespace option_widgets_impl
