#include "input_pane_texts.h"

#include "internationalization/tr.h"

const QString& InputPaneTexts::send()
{
    static const Tr tr{
        {Tr::English, "Send"},  {Tr::Russian, "Отправить"}, {Tr::Chinese, "发送"},
        {Tr::German, "Senden"}, {Tr::French, "Envoyer"},
    };
    return tr.toString();
}

const QString& InputPaneTexts::sendTheMessage()
{
    static const Tr tr{
        {Tr::English, "Send the message"},  {Tr::Russian, "Отправить сообщение"},
        {Tr::Chinese, "发送消息"},          {Tr::German, "Nachricht senden"},
        {Tr::French, "Envoyer le message"},
    };
    return tr.toString();
}

const QString& InputPaneTexts::invite()
{
    static const Tr tr{
        {Tr::English, "Invite"},  {Tr::Russian, "Пригласить"}, {Tr::Chinese, "邀请"},
        {Tr::German, "Einladen"}, {Tr::French, "Inviter"},
    };
    return tr.toString();
}

const QString& InputPaneTexts::waitingForServer()
{
    static const Tr tr{
        {Tr::English, "Waiting for server"},   {Tr::Russian, "Ожидание сервера"},
        {Tr::Chinese, "正在等待服务器"},       {Tr::German, "Warten auf den Server"},
        {Tr::French, "En attente du serveur"},
    };
    return tr.toString();
}

const QString& InputPaneTexts::cancelEdit()
{
    static const Tr tr{
        {Tr::English, "Cancel edit"},
        {Tr::Russian, "Отменить правку"},
        {Tr::Chinese, "取消编辑"},
        {Tr::German, "Bearbeitung abbrechen"},
        {Tr::French, "Annuler la modification"},
    };
    return tr.toString();
}

const QString& InputPaneTexts::selectSmiley()
{
    static const Tr tr{
        {Tr::English, "Select smiley"},    {Tr::Russian, "Выбрать смайлик"},
        {Tr::Chinese, "选择表情"},         {Tr::German, "Smiley auswählen"},
        {Tr::French, "Choisir un smiley"},
    };
    return tr.toString();
}

QList<std::function<const QString&()>> InputPaneTexts::all()
{
    return {send, sendTheMessage, invite, waitingForServer, cancelEdit, selectSmiley};
}
