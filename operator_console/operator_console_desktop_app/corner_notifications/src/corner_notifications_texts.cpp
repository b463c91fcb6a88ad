/*
 * Holds the wording of the corner pop-ups in five languages, one function per text. Each function
 * keeps its own table, built on the first call and kept until the program ends, and asks it for
 * the string on every call. That lifetime is what allows a reference to be returned. Texts with %1
 * are patterns that the caller fills in, so each translation must keep the marker, or the value
 * would be lost.
 */
#include "corner_notifications_texts.h"

#include "internationalization/tr.h"

const QString& CornerNotificationsTexts::newVisitor()
{
    // Initialised once, even if several threads make the first call together.
    static const Tr tr{
        {Tr::English, "New Visitor"},   {Tr::Russian, "Новый посетитель"}, {Tr::Chinese, "新访客"},
        {Tr::German, "Neuer Besucher"}, {Tr::French, "Nouveau visiteur"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::newVisitorsEnterTheSite()
{
    // The wording is plural, so it suits counts above one. The Russian text puts the number last,
    // after a colon, so the noun need not agree with it.
    static const Tr tr{
        {Tr::English, "%1 new visitors enter the site."},
        {Tr::Russian, "Новых посетителей на сайте: %1."},
        {Tr::Chinese, "%1 位新访客进入网站。"},
        {Tr::German, "%1 neue Besucher betreten die Website."},
        {Tr::French, "%1 nouveaux visiteurs arrivent sur le site."},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::ipAddress()
{
    // The colon belongs to the text, because its form differs: Chinese uses the full-width one and
    // French puts a space before it. A caller should not add another.
    static const Tr tr{
        {Tr::English, "IP address:"}, {Tr::Russian, "IP-адрес:"},   {Tr::Chinese, "IP 地址："},
        {Tr::German, "IP-Adresse:"},  {Tr::French, "Adresse IP :"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::show()
{
    static const Tr tr{
        {Tr::English, "Show"},    {Tr::Russian, "Показать"}, {Tr::Chinese, "显示"},
        {Tr::German, "Anzeigen"}, {Tr::French, "Afficher"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::messageFrom()
{
    // The Chinese text has words after the name, so the name must be put in through %1 and cannot
    // simply be appended.
    static const Tr tr{
        {Tr::English, "Message from %1"}, {Tr::Russian, "Сообщение от %1"},
        {Tr::Chinese, "来自 %1 的消息"},  {Tr::German, "Nachricht von %1"},
        {Tr::French, "Message de %1"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::systemMessage()
{
    static const Tr tr{
        {Tr::English, "System message"}, {Tr::Russian, "Системное сообщение"},
        {Tr::Chinese, "系统消息"},       {Tr::German, "Systemnachricht"},
        {Tr::French, "Message système"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::room()
{
    static const Tr tr{
        {Tr::English, "Room"}, {Tr::Russian, "Комната"}, {Tr::Chinese, "房间"},
        {Tr::German, "Raum"},  {Tr::French, "Salon"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::incomingCall()
{
    static const Tr tr{
        {Tr::English, "Incoming Call"},    {Tr::Russian, "Входящий вызов"}, {Tr::Chinese, "来电"},
        {Tr::German, "Eingehender Anruf"}, {Tr::French, "Appel entrant"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::visitorIsCalling()
{
    // The closing dots are part of each translation.
    static const Tr tr{
        {Tr::English, "Visitor %1 is calling..."}, {Tr::Russian, "Посетитель %1 вызывает..."},
        {Tr::Chinese, "访客 %1 正在呼叫..."},      {Tr::German, "Besucher %1 ruft an..."},
        {Tr::French, "Le visiteur %1 appelle..."},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::operatorCallFromRoom()
{
    // Here %1 stands for the room, not for the operator who calls.
    static const Tr tr{
        {Tr::English, "Operator call from room %1"},
        {Tr::Russian, "Вызов оператора из комнаты %1"},
        {Tr::Chinese, "来自房间 %1 的客服呼叫"},
        {Tr::German, "Operatoranruf aus Raum %1"},
        {Tr::French, "Appel d'opérateur depuis le salon %1"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::accept()
{
    static const Tr tr{
        {Tr::English, "Accept"},  {Tr::Russian, "Принять"}, {Tr::Chinese, "接受"},
        {Tr::German, "Annehmen"}, {Tr::French, "Accepter"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::deny()
{
    static const Tr tr{
        {Tr::English, "Deny"},    {Tr::Russian, "Отклонить"}, {Tr::Chinese, "拒绝"},
        {Tr::German, "Ablehnen"}, {Tr::French, "Refuser"},
    };
    return tr.toString();
}

const QString& CornerNotificationsTexts::operatorIsNow()
{
    // The sentence stops just before the presence itself, which has to follow it. All five
    // translations are worded to end there, so a changed one must still read on into that word.
    static const Tr tr{
        {Tr::English, "Operator %1 is now"},
        {Tr::Russian, "Оператор %1 теперь"},
        {Tr::Chinese, "客服 %1 现在是"},
        {Tr::German, "Operator %1 ist jetzt"},
        {Tr::French, "L'opérateur %1 est maintenant"},
    };
    return tr.toString();
}
