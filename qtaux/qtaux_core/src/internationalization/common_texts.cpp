/*
 * Each function keeps its translations in a table built on the first call and returns the entry
 * for the language current at that call.
 */
#include "internationalization/common_texts.h"

#include "internationalization/tr.h"

const QString& CommonTexts::apply()
{
    // Static because the returned reference points into it. Call again after a language change to
    // get the new text.
    static const Tr tr{
        {Tr::German, "Anwenden"},  {Tr::English, "Apply"},         {Tr::Spanish, "Aplicar"},
        {Tr::French, "Appliquer"}, {Tr::Hungarian, "Alkalmaz"},    {Tr::Russian, "Применить"},
        {Tr::Turkish, "Uygula"},   {Tr::Ukrainian, "Застосувати"}, {Tr::Chinese, "应用"},
    };
    return tr.toString();
}

const QString& CommonTexts::cancel()
{
    static const Tr tr{
        {Tr::German, "Abbrechen"}, {Tr::English, "Cancel"},      {Tr::Spanish, "Cancelar"},
        {Tr::French, "Annuler"},   {Tr::Hungarian, "Mégse"},     {Tr::Russian, "Отмена"},
        {Tr::Turkish, "İptal"},    {Tr::Ukrainian, "Скасувати"}, {Tr::Chinese, "取消"},
    };
    return tr.toString();
}
