#include "info_pane_texts.h"

#include "view_commons_texts.h"

// The main window's view buttons carry the same captions: one text for both.

const QString& InfoPaneTexts::team()
{
    return ViewCommonsTexts::team();
}

const QString& InfoPaneTexts::visitors()
{
    return ViewCommonsTexts::visitors();
}

const QString& InfoPaneTexts::location()
{
    return ViewCommonsTexts::location();
}

const QString& InfoPaneTexts::events()
{
    return ViewCommonsTexts::events();
}
