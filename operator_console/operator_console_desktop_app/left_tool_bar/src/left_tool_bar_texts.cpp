/*
 * Keeps each tool tip's translations in a function-local static table, built on the first call and
 * never destroyed before program exit, so the returned references remain valid after the call.
 */
#include "left_tool_bar_texts.h"

#include "internationalization/tr.h"

namespace left_tool_bar_impl {

const QString& LeftToolBarTexts::darkMode()
{
    static const Tr tr{
        {Tr::English, "Dark Mode"},    {Tr::Russian, "Тёмная тема"}, {Tr::Chinese, "深色模式"},
        {Tr::German, "Dunkler Modus"}, {Tr::French, "Mode sombre"},
    };
    return tr.toString();
}

const QString& LeftToolBarTexts::lightMode()
{
    static const Tr tr{
        {Tr::English, "Light mode"},  {Tr::Russian, "Светлая тема"}, {Tr::Chinese, "浅色模式"},
        {Tr::German, "Heller Modus"}, {Tr::French, "Mode clair"},
    };
    return tr.toString();
}

} // namespace left_tool_bar_impl
