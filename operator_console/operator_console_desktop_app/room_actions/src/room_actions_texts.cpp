/*
 * Supplies the wording of the room actions, their tool tips and their dialogs in English, Russian,
 * Chinese, German and French. Each accessor keeps its translations in a function-local static Tr
 * and returns what toString() gives, so callers name a text and never a language. Some texts hold
 * a %1 that the caller must fill with arg(). The accessors are also listed in all(), for code that
 * has to walk over the texts.
 */
#include "room_actions_texts.h"

#include "internationalization/tr.h"

const QString& RoomActionsTexts::copyNickname()
{
    // Static because the method returns a reference: one into a plain local would dangle after the
    // return. It is built once, at the first call. The literals hold Cyrillic, Chinese and
    // accented letters, so the file must keep its encoding when saved.
    static const Tr tr{
        {Tr::English, "Copy Nickname"},   {Tr::Russian, "Скопировать ник"},
        {Tr::Chinese, "复制昵称"},        {Tr::German, "Spitznamen kopieren"},
        {Tr::French, "Copier le pseudo"},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::copyLastMessage()
{
    static const Tr tr{
        {Tr::English, "Copy Last Message"},        {Tr::Russian, "Скопировать последнее сообщение"},
        {Tr::Chinese, "复制最后一条消息"},         {Tr::German, "Letzte Nachricht kopieren"},
        {Tr::French, "Copier le dernier message"},
    };
    return tr.toString();
}

// Text of LeaveRoomAction. The confirmation question further down speaks of closing the room; both
// lead to the same leaveRoom call.
const QString& RoomActionsTexts::leaveThisRoom()
{
    static const Tr tr{
        {Tr::English, "Leave this room"}, {Tr::Russian, "Покинуть эту комнату"},
        {Tr::Chinese, "离开此房间"},      {Tr::German, "Diesen Raum verlassen"},
        {Tr::French, "Quitter ce salon"},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::sendFile()
{
    static const Tr tr{
        {Tr::English, "Send file"},   {Tr::Russian, "Отправить файл"},    {Tr::Chinese, "发送文件"},
        {Tr::German, "Datei senden"}, {Tr::French, "Envoyer un fichier"},
    };
    return tr.toString();
}

// Title of the file dialog that the "Send file" action opens, kept apart from the action's own
// text.
const QString& RoomActionsTexts::chooseFileToSend()
{
    static const Tr tr{
        {Tr::English, "Choose file to send"},
        {Tr::Russian, "Выберите файл для отправки"},
        {Tr::Chinese, "选择要发送的文件"},
        {Tr::German, "Zu sendende Datei wählen"},
        {Tr::French, "Choisir le fichier à envoyer"},
    };
    return tr.toString();
}

// The action stays visible and is merely disabled when there is no image to send, so no second
// wording is needed for that case.
const QString& RoomActionsTexts::sendImageFromClipboard()
{
    static const Tr tr{
        {Tr::English, "Send image from Clipboard"},
        {Tr::Russian, "Отправить изображение из буфера обмена"},
        {Tr::Chinese, "发送剪贴板中的图片"},
        {Tr::German, "Bild aus der Zwischenablage senden"},
        {Tr::French, "Envoyer l'image du presse-papiers"},
    };
    return tr.toString();
}

// Names only the first step of SnippingToolAction, which goes on to send the picture to the room.
const QString& RoomActionsTexts::takeAScreenshot()
{
    static const Tr tr{
        {Tr::English, "Take a screenshot"},
        {Tr::Russian, "Сделать снимок экрана"},
        {Tr::Chinese, "截取屏幕"},
        {Tr::German, "Bildschirmfoto aufnehmen"},
        {Tr::French, "Faire une capture d'écran"},
    };
    return tr.toString();
}

// Used while previews are shown, as the text names the effect of a trigger and not the current
// state. ToggleRoomImagePreviewAction also starts with it, before updateText has run.
const QString& RoomActionsTexts::hideImagePreviews()
{
    static const Tr tr{
        {Tr::English, "Hide image previews"},
        {Tr::Russian, "Скрыть превью изображений"},
        {Tr::Chinese, "隐藏图片预览"},
        {Tr::German, "Bildvorschauen ausblenden"},
        {Tr::French, "Masquer les aperçus d'images"},
    };
    return tr.toString();
}

// Counterpart of hideImagePreviews() for a room whose previews are hidden; updateText picks one of
// the two.
const QString& RoomActionsTexts::showImagePreviews()
{
    static const Tr tr{
        {Tr::English, "Show image previews"},
        {Tr::Russian, "Показать превью изображений"},
        {Tr::Chinese, "显示图片预览"},
        {Tr::German, "Bildvorschauen anzeigen"},
        {Tr::French, "Afficher les aperçus d'images"},
    };
    return tr.toString();
}

// Serves two places: as the text of ShowOperatorsInvitationList, and as the tool tip from
// checkInvitation when isTalker fails or there is no operator to name. It therefore carries no %1.
const QString& RoomActionsTexts::inviteOperatorToCurrentRoom()
{
    static const Tr tr{
        {Tr::English, "Invite operator to current room"},
        {Tr::Russian, "Пригласить оператора в текущую комнату"},
        {Tr::Chinese, "邀请客服加入当前房间"},
        {Tr::German, "Operator in den aktuellen Raum einladen"},
        {Tr::French, "Inviter un opérateur dans le salon actuel"},
    };
    return tr.toString();
}

// Worded as a command. The similar blockThisVisitorsIpAddress() is the question form, so the two
// are not interchangeable.
const QString& RoomActionsTexts::blockThisVisitorByIp()
{
    static const Tr tr{
        {Tr::English, "Block this visitor by IP"},  {Tr::Russian, "Заблокировать посетителя по IP"},
        {Tr::Chinese, "按 IP 屏蔽此访客"},          {Tr::German, "Diesen Besucher per IP sperren"},
        {Tr::French, "Bloquer ce visiteur par IP"},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::optionDisabledForYou()
{
    // The German and French texts are split over two lines. C++ joins adjacent literals as they
    // stand, so the space before the first closing quote has to stay.
    static const Tr tr{
        {Tr::English,
         "This option is currently disabled for you and can be enabled by the account admin"},
        {Tr::Russian,
         "Эта функция сейчас отключена для вас; её может включить администратор аккаунта"},
        {Tr::Chinese, "此选项当前对您不可用，可由账户管理员启用"},
        {Tr::German, "Diese Option ist für Sie derzeit deaktiviert und kann vom Kontoadministrator "
                     "aktiviert werden"},
        {Tr::French, "Cette option est actuellement désactivée pour vous ; l'administrateur du "
                     "compte peut l'activer"},
    };
    return tr.toString();
}

// The same for each operator: InviteOperatorToRoomAction names the operator only in its tool tip.
const QString& RoomActionsTexts::invite()
{
    static const Tr tr{
        {Tr::English, "Invite"},  {Tr::Russian, "Пригласить"}, {Tr::Chinese, "邀请"},
        {Tr::German, "Einladen"}, {Tr::French, "Inviter"},
    };
    return tr.toString();
}

// The one tool tip that checkInvitation pairs with a possible invitation. %1 takes the nickname:
// "Desk2" gives "Invite operator Desk2 to current room".
const QString& RoomActionsTexts::inviteNamedOperatorToCurrentRoom()
{
    static const Tr tr{
        {Tr::English, "Invite operator %1 to current room"},
        {Tr::Russian, "Пригласить оператора %1 в текущую комнату"},
        {Tr::Chinese, "邀请客服 %1 加入当前房间"},
        {Tr::German, "Operator %1 in den aktuellen Raum einladen"},
        {Tr::French, "Inviter l'opérateur %1 dans le salon actuel"},
    };
    return tr.toString();
}

// %1 stands twice in each translation. QString::arg replaces all occurrences of the
// lowest-numbered marker, so a single arg() call fills both: "Desk2" gives "Cannot invite operator
// Desk2 to current room because Desk2 is you". A %2 in the second place would be left unfilled.
const QString& RoomActionsTexts::cannotInviteOperatorIsYou()
{
    static const Tr tr{
        {Tr::English, "Cannot invite operator %1 to current room because %1 is you"},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 — это вы"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 就是您"},
        {Tr::German,
         "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 Sie selbst sind"},
        {Tr::French, "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1, c'est vous"},
    };
    return tr.toString();
}

// Chosen when the operator's talker entry in the room is online; an entry that is not online leads
// to the invite wording. One arg() call fills both markers here too.
const QString& RoomActionsTexts::cannotInviteOperatorAlreadyInRoom()
{
    static const Tr tr{
        {Tr::English,
         "Cannot invite operator %1 to current room because %1 is already in current room"},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 уже в ней"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 已在当前房间中"},
        {Tr::German, "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 "
                     "bereits darin ist"},
        {Tr::French,
         "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 s'y trouve déjà"},
    };
    return tr.toString();
}

// checkInvitation tests for this before it looks at the room's talkers, so an offline operator who
// is still listed in the room gets this text.
const QString& RoomActionsTexts::cannotInviteOperatorIsOffline()
{
    static const Tr tr{
        {Tr::English, "Cannot invite operator %1 to current room because %1 is Offline"},
        {Tr::Russian, "Нельзя пригласить оператора %1 в текущую комнату: %1 не в сети"},
        {Tr::Chinese, "无法邀请客服 %1 加入当前房间，因为 %1 处于离线状态"},
        {Tr::German,
         "Operator %1 kann nicht in den aktuellen Raum eingeladen werden, weil %1 offline ist"},
        {Tr::French,
         "Impossible d'inviter l'opérateur %1 dans le salon actuel car %1 est hors ligne"},
    };
    return tr.toString();
}

// Used as both the window title and the body of the confirmation box. The body is HTML-escaped
// there, so the text has to stay plain: markup would show up as literal characters.
const QString& RoomActionsTexts::areYouSureYouWantToCloseThisRoom()
{
    static const Tr tr{
        {Tr::English, "Are you sure you want to close this room?"},
        {Tr::Russian, "Вы уверены, что хотите закрыть эту комнату?"},
        {Tr::Chinese, "确定要关闭此房间吗？"},
        {Tr::German, "Möchten Sie diesen Raum wirklich schließen?"},
        {Tr::French, "Voulez-vous vraiment fermer ce salon ?"},
    };
    return tr.toString();
}

// Label of the button that leaves the room and that receives the focus when the confirmation box
// opens.
const QString& RoomActionsTexts::yes()
{
    static const Tr tr{
        {Tr::English, "Yes"}, {Tr::Russian, "Да"}, {Tr::Chinese, "是"},
        {Tr::German, "Ja"},   {Tr::French, "Oui"},
    };
    return tr.toString();
}

// Label of the button that discards the confirmation box and leaves the room membership as it is.
const QString& RoomActionsTexts::no()
{
    static const Tr tr{
        {Tr::English, "No"},  {Tr::Russian, "Нет"}, {Tr::Chinese, "否"},
        {Tr::German, "Nein"}, {Tr::French, "Non"},
    };
    return tr.toString();
}

// Punctuation belongs to the translation: Chinese has a full-width question mark and French a
// space before it. Callers add none of their own.
const QString& RoomActionsTexts::blockThisVisitorsIpAddress()
{
    static const Tr tr{
        {Tr::English, "Block this visitor's IP address?"},
        {Tr::Russian, "Заблокировать IP-адрес этого посетителя?"},
        {Tr::Chinese, "屏蔽此访客的 IP 地址？"},
        {Tr::German, "IP-Adresse dieses Besuchers sperren?"},
        {Tr::French, "Bloquer l'adresse IP de ce visiteur ?"},
    };
    return tr.toString();
}

// The colon is part of each translation, full-width in Chinese and after a space in French, so a
// caller must not append another.
const QString& RoomActionsTexts::ipAddress()
{
    static const Tr tr{
        {Tr::English, "IP address:"}, {Tr::Russian, "IP-адрес:"},   {Tr::Chinese, "IP 地址："},
        {Tr::German, "IP-Adresse:"},  {Tr::French, "Adresse IP :"},
    };
    return tr.toString();
}

// Brings its own colon, as ipAddress() does.
const QString& RoomActionsTexts::comment()
{
    static const Tr tr{
        {Tr::English, "Comment:"},  {Tr::Russian, "Комментарий:"}, {Tr::Chinese, "备注："},
        {Tr::German, "Kommentar:"}, {Tr::French, "Commentaire :"},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::block()
{
    static const Tr tr{
        {Tr::English, "Block"},  {Tr::Russian, "Заблокировать"}, {Tr::Chinese, "屏蔽"},
        {Tr::German, "Sperren"}, {Tr::French, "Bloquer"},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"},   {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbrechen"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

// Describes work in progress, hence the three dots that close all five translations.
const QString& RoomActionsTexts::blockingVisitorByIp()
{
    static const Tr tr{
        {Tr::English, "Blocking visitor by IP..."},
        {Tr::Russian, "Блокировка посетителя по IP..."},
        {Tr::Chinese, "正在按 IP 屏蔽访客..."},
        {Tr::German, "Besucher wird per IP gesperrt..."},
        {Tr::French, "Blocage du visiteur par IP..."},
    };
    return tr.toString();
}

// A prefix to which the detail is appended directly: "Error: " and "timeout" give "Error:
// timeout". The trailing space is part of the text, except in Chinese, where the full-width colon
// brings its own spacing.
const QString& RoomActionsTexts::error()
{
    static const Tr tr{
        {Tr::English, "Error: "}, {Tr::Russian, "Ошибка: "}, {Tr::Chinese, "错误："},
        {Tr::German, "Fehler: "}, {Tr::French, "Erreur : "},
    };
    return tr.toString();
}

const QString& RoomActionsTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

// Returns the accessors and not their strings, so a text is looked up only when its entry is
// called, and the list itself builds no Tr. It holds the 28 accessors above in the order of their
// definition. The list is kept by hand: a new accessor that is not added still compiles, but code
// that walks the list will not see it.
QList<std::function<const QString&()>> RoomActionsTexts::all()
{
    // The accessors are static members, so their addresses convert to std::function without an
    // object to call them on.
    return {
        &RoomActionsTexts::copyNickname,
        &RoomActionsTexts::copyLastMessage,
        &RoomActionsTexts::leaveThisRoom,
        &RoomActionsTexts::sendFile,
        &RoomActionsTexts::chooseFileToSend,
        &RoomActionsTexts::sendImageFromClipboard,
        &RoomActionsTexts::takeAScreenshot,
        &RoomActionsTexts::hideImagePreviews,
        &RoomActionsTexts::showImagePreviews,
        &RoomActionsTexts::inviteOperatorToCurrentRoom,
        &RoomActionsTexts::blockThisVisitorByIp,
        &RoomActionsTexts::optionDisabledForYou,
        &RoomActionsTexts::invite,
        &RoomActionsTexts::inviteNamedOperatorToCurrentRoom,
        &RoomActionsTexts::cannotInviteOperatorIsYou,
        &RoomActionsTexts::cannotInviteOperatorAlreadyInRoom,
        &RoomActionsTexts::cannotInviteOperatorIsOffline,
        &RoomActionsTexts::areYouSureYouWantToCloseThisRoom,
        &RoomActionsTexts::yes,
        &RoomActionsTexts::no,
        &RoomActionsTexts::blockThisVisitorsIpAddress,
        &RoomActionsTexts::ipAddress,
        &RoomActionsTexts::comment,
        &RoomActionsTexts::block,
        &RoomActionsTexts::cancel,
        &RoomActionsTexts::blockingVisitorByIp,
        &RoomActionsTexts::error,
        &RoomActionsTexts::close,
    };
}
