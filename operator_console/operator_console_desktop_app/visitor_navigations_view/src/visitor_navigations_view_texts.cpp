/*
 * Supplies the navigation views' labels, each from its own table of five languages that is built
 * on the first call and asked for the current text on each call.
 */
#include "visitor_navigations_view_texts.h"

#include "internationalization/tr.h"

namespace visitor_navigations_view_impl {

const QString& VisitorNavigationsViewTexts::currentPage()
{
    // Static, so that the table outlives the call: the function returns a reference, which must
    // not lead into a local that is gone.
    static const Tr tr{
        {Tr::English, "Current page:"},  {Tr::Russian, "Текущая страница:"},
        {Tr::Chinese, "当前页面："},     {Tr::German, "Aktuelle Seite:"},
        {Tr::French, "Page actuelle :"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::duration()
{
    static const Tr tr{
        {Tr::English, "Duration"}, {Tr::Russian, "Длительность"}, {Tr::Chinese, "时长"},
        {Tr::German, "Dauer"},     {Tr::French, "Durée"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::enterTime()
{
    static const Tr tr{
        {Tr::English, "Enter Time"},   {Tr::Russian, "Время входа"},   {Tr::Chinese, "进入时间"},
        {Tr::German, "Eintrittszeit"}, {Tr::French, "Heure d'entrée"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::enteredAt()
{
    // Each translation has to keep its trailing space, since the text is meant to be followed
    // directly by a value.
    static const Tr tr{
        {Tr::English, "Entered at "},    {Tr::Russian, "Вход в "},  {Tr::Chinese, "进入时间 "},
        {Tr::German, "Eingetreten um "}, {Tr::French, "Arrivé à "},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Адрес"},  {Tr::Chinese, "位置"},
        {Tr::German, "Adresse"},   {Tr::French, "Adresse"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::pagesIn()
{
    // Unlike enteredAt(), these have no space at either end; whoever puts them between a number
    // and a duration has to add the spaces.
    static const Tr tr{
        {Tr::English, "pages in"}, {Tr::Russian, "стр. за"}, {Tr::Chinese, "个页面，用时"},
        {Tr::German, "Seiten in"}, {Tr::French, "pages en"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::visited()
{
    // The German text carries its own colon, so none should be appended to this label.
    static const Tr tr{
        {Tr::English, "Visited"}, {Tr::Russian, "Просмотрено"}, {Tr::Chinese, "访问了"},
        {Tr::German, "Besucht:"}, {Tr::French, "Visité"},
    };
    return tr.toString();
}

const QString& VisitorNavigationsViewTexts::visitedPages()
{
    static const Tr tr{
        {Tr::English, "Visited pages:"},  {Tr::Russian, "Просмотренные страницы:"},
        {Tr::Chinese, "访问过的页面："},  {Tr::German, "Besuchte Seiten:"},
        {Tr::French, "Pages visitées :"},
    };
    return tr.toString();
}

} // namespace visitor_navigations_view_impl
