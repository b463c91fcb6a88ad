/*
 * Keeps the translations in a table built on the first call, and asks it for the string at every
 * call.
 */
#include "widget_kit_texts.h"

#include "internationalization/tr.h"

const QString& WidgetKitTexts::ok()
{
    static const Tr tr{
        {Tr::German, "OK"},     {Tr::English, "Ok"},       {Tr::Spanish, "Aceptar"},
        {Tr::French, "OK"},     {Tr::Hungarian, "OK"},     {Tr::Russian, "ОК"},
        {Tr::Turkish, "Tamam"}, {Tr::Ukrainian, "Гаразд"}, {Tr::Chinese, "确定"},
    };
    return tr.toString();
}
