#include "info_pane_texts.h"

#include "internationalization/tr.h"

const QString& InfoPaneTexts::team()
{
    static const Tr tr{
        {Tr::English, "Team"}, {Tr::Russian, "Команда"}, {Tr::Chinese, "团队"},
        {Tr::German, "Team"},  {Tr::French, "Équipe"},
    };
    return tr.toString();
}

const QString& InfoPaneTexts::visitors()
{
    static const Tr tr{
        {Tr::English, "Visitors"}, {Tr::Russian, "Посетители"}, {Tr::Chinese, "访客"},
        {Tr::German, "Besucher"},  {Tr::French, "Visiteurs"},
    };
    return tr.toString();
}

const QString& InfoPaneTexts::location()
{
    static const Tr tr{
        {Tr::English, "Location"}, {Tr::Russian, "Карта"},       {Tr::Chinese, "位置"},
        {Tr::German, "Standort"},  {Tr::French, "Localisation"},
    };
    return tr.toString();
}

const QString& InfoPaneTexts::events()
{
    static const Tr tr{
        {Tr::English, "Events"},    {Tr::Russian, "События"},   {Tr::Chinese, "事件"},
        {Tr::German, "Ereignisse"}, {Tr::French, "Événements"},
    };
    return tr.toString();
}
