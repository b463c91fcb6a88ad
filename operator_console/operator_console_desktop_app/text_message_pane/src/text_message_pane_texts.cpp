/*
 * Holds the wording of the message pane in five languages. Each function keeps its table in a
 * local static, built on the first call, and leaves the choice of the string to Tr. Texts with %1
 * are templates that the caller completes with arg(), so the placeholder has to appear in each
 * translation. all() lists the functions for code that goes through the whole set.
 */
#include "text_message_pane_texts.h"

#include "internationalization/tr.h"

// For one name. TypingIndicatorWidget puts the nick name in place of %1: "Ann" becomes "Ann is
// typing...".
const QString& TextMessagePaneTexts::isTyping()
{
    // Static, because the function returns a reference: a table that ended with the call could
    // take the string with it. Later calls reuse the same table.
    static const Tr tr{
        {Tr::English, "%1 is typing..."},
        {Tr::Russian, "%1 печатает..."},
        {Tr::Chinese, "%1 正在输入..."},
        {Tr::German, "%1 schreibt..."},
        {Tr::French, "%1 est en train d'écrire..."},
    };
    return tr.toString();
}

// For several names, which arrive already joined in one string and replace the single %1. It
// differs from isTyping() by the verb in the translations, so both have to be kept in step.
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

// Speaks of the text of a whole message, in contrast to copySelection(), which speaks of the
// marked part only.
const QString& TextMessagePaneTexts::copyMessageText()
{
    static const Tr tr{
        {Tr::English, "Copy message text"},
        {Tr::Russian, "Копировать текст сообщения"},
        {Tr::Chinese, "复制消息文本"},
        {Tr::German, "Nachrichtentext kopieren"},
        {Tr::French, "Copier le texte du message"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::copySelection()
{
    static const Tr tr{
        {Tr::English, "Copy selection"},     {Tr::Russian, "Копировать выделенное"},
        {Tr::Chinese, "复制所选内容"},       {Tr::German, "Auswahl kopieren"},
        {Tr::French, "Copier la sélection"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::saveThisMessageAsCannedResponse()
{
    static const Tr tr{
        {Tr::English, "Save this message as canned response"},
        {Tr::Russian, "Сохранить это сообщение как шаблон ответа"},
        {Tr::Chinese, "将此消息保存为预设回复"},
        {Tr::German, "Diese Nachricht als Textbaustein speichern"},
        {Tr::French, "Enregistrer ce message comme réponse prédéfinie"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::copyImage()
{
    static const Tr tr{
        {Tr::English, "Copy image"},    {Tr::Russian, "Копировать изображение"},
        {Tr::Chinese, "复制图片"},      {Tr::German, "Bild kopieren"},
        {Tr::French, "Copier l'image"},
    };
    return tr.toString();
}

// The trailing dots follow the menu convention that a further question comes before anything
// happens, here where to save.
const QString& TextMessagePaneTexts::saveImageAs()
{
    static const Tr tr{
        {Tr::English, "Save image as..."},
        {Tr::Russian, "Сохранить изображение как..."},
        {Tr::Chinese, "图片另存为..."},
        {Tr::German, "Bild speichern unter..."},
        {Tr::French, "Enregistrer l'image sous..."},
    };
    return tr.toString();
}

// Speaks of the address alone; openLink() is the wording for following the link.
const QString& TextMessagePaneTexts::copyLinkAddress()
{
    static const Tr tr{
        {Tr::English, "Copy link address"},
        {Tr::Russian, "Копировать адрес ссылки"},
        {Tr::Chinese, "复制链接地址"},
        {Tr::German, "Linkadresse kopieren"},
        {Tr::French, "Copier l'adresse du lien"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::openLink()
{
    static const Tr tr{
        {Tr::English, "Open link"},  {Tr::Russian, "Открыть ссылку"}, {Tr::Chinese, "打开链接"},
        {Tr::German, "Link öffnen"}, {Tr::French, "Ouvrir le lien"},
    };
    return tr.toString();
}

// Covers the whole chat, so it must stay distinct from copyMessageText(), which names a single
// message.
const QString& TextMessagePaneTexts::copyChatText()
{
    static const Tr tr{
        {Tr::English, "Copy chat text"},
        {Tr::Russian, "Копировать текст чата"},
        {Tr::Chinese, "复制聊天文本"},
        {Tr::German, "Chattext kopieren"},
        {Tr::French, "Copier le texte de la discussion"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::editMessage()
{
    static const Tr tr{
        {Tr::English, "Edit message"},       {Tr::Russian, "Редактировать сообщение"},
        {Tr::Chinese, "编辑消息"},           {Tr::German, "Nachricht bearbeiten"},
        {Tr::French, "Modifier le message"},
    };
    return tr.toString();
}

// Says "this" to make plain that one message goes and not the chat.
const QString& TextMessagePaneTexts::deleteThisMessage()
{
    static const Tr tr{
        {Tr::English, "Delete this message"}, {Tr::Russian, "Удалить это сообщение"},
        {Tr::Chinese, "删除此消息"},          {Tr::German, "Diese Nachricht löschen"},
        {Tr::French, "Supprimer ce message"},
    };
    return tr.toString();
}

// Worded as a title: a noun phrase with no full stop. The full sentence on what will happen is
// messageWillBePermanentlyDeleted().
const QString& TextMessagePaneTexts::messageDeletionConfirmation()
{
    static const Tr tr{
        {Tr::English, "Message deletion confirmation"},
        {Tr::Russian, "Подтверждение удаления сообщения"},
        {Tr::Chinese, "确认删除消息"},
        {Tr::German, "Löschen der Nachricht bestätigen"},
        {Tr::French, "Confirmation de suppression du message"},
    };
    return tr.toString();
}

// States the two things the operator must know before agreeing: the deletion is final, and it
// reaches all participants. A translation that drops either one would change what is agreed to. It
// asks nothing itself; the question is a separate text, proceed().
const QString& TextMessagePaneTexts::messageWillBePermanentlyDeleted()
{
    static const Tr tr{
        {Tr::English, "The message will be permanently deleted for all chat participants."},
        {Tr::Russian, "Сообщение будет безвозвратно удалено для всех участников чата."},
        {Tr::Chinese, "该消息将为所有聊天参与者永久删除。"},
        {Tr::German, "Die Nachricht wird für alle Chatteilnehmer endgültig gelöscht."},
        {Tr::French,
         "Le message sera définitivement supprimé pour tous les participants de la discussion."},
    };
    return tr.toString();
}

// A complete question, to be answered by yes() or no(), so a change of its wording must leave both
// answers fitting. The space before the French question mark is that language's usual typography.
const QString& TextMessagePaneTexts::proceed()
{
    static const Tr tr{
        {Tr::English, "Proceed?"},   {Tr::Russian, "Продолжить?"}, {Tr::Chinese, "是否继续？"},
        {Tr::German, "Fortfahren?"}, {Tr::French, "Continuer ?"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::yes()
{
    static const Tr tr{
        {Tr::English, "Yes"}, {Tr::Russian, "Да"}, {Tr::Chinese, "是"},
        {Tr::German, "Ja"},   {Tr::French, "Oui"},
    };
    return tr.toString();
}

const QString& TextMessagePaneTexts::no()
{
    static const Tr tr{
        {Tr::English, "No"},  {Tr::Russian, "Нет"}, {Tr::Chinese, "否"},
        {Tr::German, "Nein"}, {Tr::French, "Non"},
    };
    return tr.toString();
}

// %1 takes the place where the image was to be saved. It stands at the end in four of the
// languages but inside the German sentence, so the place cannot simply be appended.
const QString& TextMessagePaneTexts::cannotSaveImage()
{
    static const Tr tr{
        {Tr::English, "The image could not be saved to %1"},
        {Tr::Russian, "Не удалось сохранить изображение в %1"},
        {Tr::Chinese, "无法将图片保存到 %1"},
        {Tr::German, "Das Bild konnte nicht unter %1 gespeichert werden"},
        {Tr::French, "Impossible d'enregistrer l'image dans %1"},
    };
    return tr.toString();
}

// %1 takes the count from WaitingForServerLine: 3 gives "Waiting for the server: 3 message(s) not
// delivered yet". One form serves every number, so the wording has to avoid agreement with it; the
// Russian text does so by putting the number last, after a colon.
const QString& TextMessagePaneTexts::waitingForTheServer()
{
    static const Tr tr{
        {Tr::English, "Waiting for the server: %1 message(s) not delivered yet"},
        {Tr::Russian, "Ожидание сервера: не доставлено сообщений: %1"},
        {Tr::Chinese, "正在等待服务器：%1 条消息尚未送达"},
        {Tr::German, "Warten auf den Server: %1 Nachricht(en) noch nicht zugestellt"},
        {Tr::French, "En attente du serveur : %1 message(s) pas encore remis"},
    };
    return tr.toString();
}

// Returns the functions and not their strings, so a caller gets each text at the moment it calls
// the function. The list is kept by hand: a text added to this class is missed by whoever walks
// the list until it is entered here too.
QList<std::function<const QString&()>> TextMessagePaneTexts::all()
{
    return {isTyping,
            areTyping,
            copyMessageText,
            copySelection,
            saveThisMessageAsCannedResponse,
            copyImage,
            saveImageAs,
            copyLinkAddress,
            openLink,
            copyChatText,
            editMessage,
            deleteThisMessage,
            messageDeletionConfirmation,
            messageWillBePermanentlyDeleted,
            proceed,
            yes,
            no,
            cannotSaveImage,
            waitingForTheServer};
}
