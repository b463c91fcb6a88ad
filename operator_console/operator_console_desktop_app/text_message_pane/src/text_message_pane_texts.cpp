#include "text_message_pane_texts.h"

#include "internationalization/tr.h"

const QString& TextMessagePaneTexts::isTyping()
{
    static const Tr tr{
        {Tr::English, "%1 is typing..."},
        {Tr::Russian, "%1 печатает..."},
        {Tr::Chinese, "%1 正在输入..."},
        {Tr::German, "%1 schreibt..."},
        {Tr::French, "%1 est en train d'écrire..."},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::areTyping()
{
    static const Tr tr{
        {Tr::English, "%1 are typing..."},
        {Tr::Russian, "%1 печатают..."},
        {Tr::Chinese, "%1 都在输入..."},
        {Tr::German, "%1 schreiben..."},
        {Tr::French, "%1 sont en train d'écrire..."},
    };
    return tr.toString();
}

QList<std::function<const QString&()>> TextMessagePaneTexts::all()
{
    return {isTyping, areTyping};
}
