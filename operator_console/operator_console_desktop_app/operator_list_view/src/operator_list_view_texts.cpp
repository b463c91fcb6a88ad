/*
 * Holds the wording of the operator list in English, Russian, Chinese, German and French. Every
 * function follows one pattern: a function-local static Tr is built from the five entries on the
 * first call, and toString() is asked again on each call. The texts share no state, but some
 * repeat the wording of others or are expected by a test, so a change to one can call for a change
 * elsewhere. The letters stand unescaped in the source, and no 8-bit code page holds them all, so
 * the file has to stay in a Unicode encoding.
 */
#include "operator_list_view_texts.h"

#include "internationalization/tr.h"

const QString& OperatorListViewTexts::status()
{
    // Being static, the table is built once, even if the first calls come at the same time from
    // several threads, and lives until the program ends. With a plain local, the reference
    // returned below could be left dangling.
    static const Tr tr{
        {Tr::English, "Status"}, {Tr::Russian, "Статус"}, {Tr::Chinese, "状态"},
        {Tr::German, "Status"},  {Tr::French, "Statut"},
    };
    // Asked on every call instead of being stored, so the choice of language stays with Tr.
    return tr.toString();
}

const QString& OperatorListViewTexts::nickName()
{
    static const Tr tr{
        {Tr::English, "Nick Name"}, {Tr::Russian, "Псевдоним"}, {Tr::Chinese, "昵称"},
        {Tr::German, "Spitzname"},  {Tr::French, "Pseudo"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::fullName()
{
    static const Tr tr{
        {Tr::English, "Full Name"},         {Tr::Russian, "Полное имя"}, {Tr::Chinese, "全名"},
        {Tr::German, "Vollständiger Name"}, {Tr::French, "Nom complet"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::departments()
{
    static const Tr tr{
        {Tr::English, "Departments"}, {Tr::Russian, "Отделы"},  {Tr::Chinese, "部门"},
        {Tr::German, "Abteilungen"},  {Tr::French, "Services"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::emailAddress()
{
    static const Tr tr{
        {Tr::English, "Email Address"}, {Tr::Russian, "Адрес эл. почты"},
        {Tr::Chinese, "电子邮件地址"},  {Tr::German, "E-Mail-Adresse"},
        {Tr::French, "Adresse e-mail"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::rooms()
{
    static const Tr tr{
        {Tr::English, "Rooms"}, {Tr::Russian, "Комнаты"}, {Tr::Chinese, "聊天室"},
        {Tr::German, "Räume"},  {Tr::French, "Salons"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::ascendingOrder()
{
    static const Tr tr{
        {Tr::English, "Ascending Order"}, {Tr::Russian, "По возрастанию"}, {Tr::Chinese, "升序"},
        {Tr::German, "Aufsteigend"},      {Tr::French, "Ordre croissant"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::descendingOrder()
{
    static const Tr tr{
        {Tr::English, "Descending Order"}, {Tr::Russian, "По убыванию"},      {Tr::Chinese, "降序"},
        {Tr::German, "Absteigend"},        {Tr::French, "Ordre décroissant"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::resizeColumnToContents()
{
    static const Tr tr{
        {Tr::English, "Resize Column to Contents"},
        {Tr::Russian, "Ширина по содержимому"},
        {Tr::Chinese, "按内容调整列宽"},
        {Tr::German, "Spaltenbreite an Inhalt anpassen"},
        {Tr::French, "Ajuster la colonne au contenu"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::hideColumn()
{
    static const Tr tr{
        {Tr::English, "Hide Column"},
        {Tr::Russian, "Скрыть столбец"},
        {Tr::Chinese, "隐藏列"},
        {Tr::German, "Spalte ausblenden"},
        {Tr::French, "Masquer la colonne"},
    };
    return tr.toString();
}

// ToolBarContextMenu shows this as a checkable entry, so it names the thing and leaves the state
// to the check mark; showToolBar() is the wording with a verb.
const QString& OperatorListViewTexts::toolBar()
{
    static const Tr tr{
        {Tr::English, "Tool Bar"},    {Tr::Russian, "Панель инструментов"}, {Tr::Chinese, "工具栏"},
        {Tr::German, "Symbolleiste"}, {Tr::French, "Barre d'outils"},
    };
    return tr.toString();
}

// French says agent for an operator here and in the other texts of this file, so a new French text
// should use the same word.
const QString& OperatorListViewTexts::operators()
{
    static const Tr tr{
        {Tr::English, "Operators"}, {Tr::Russian, "Операторы"}, {Tr::Chinese, "操作员"},
        {Tr::German, "Operatoren"}, {Tr::French, "Agents"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::general()
{
    static const Tr tr{
        {Tr::English, "General"},  {Tr::Russian, "Общие"},  {Tr::Chinese, "常规"},
        {Tr::German, "Allgemein"}, {Tr::French, "Général"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::showToolBar()
{
    static const Tr tr{
        {Tr::English, "Show tool bar"},
        {Tr::Russian, "Показывать панель инструментов"},
        {Tr::Chinese, "显示工具栏"},
        {Tr::German, "Symbolleiste anzeigen"},
        {Tr::French, "Afficher la barre d'outils"},
    };
    return tr.toString();
}

// Worded as hiding, while the neighbouring options are worded as showing: turning this one on
// takes operators away from the list.
const QString& OperatorListViewTexts::hideOperatorsWhoAreOffline()
{
    static const Tr tr{
        {Tr::English, "Hide operators who are Offline"},
        {Tr::Russian, "Скрывать операторов не в сети"},
        {Tr::Chinese, "隐藏离线的操作员"},
        {Tr::German, "Operatoren ausblenden, die offline sind"},
        {Tr::French, "Masquer les agents hors ligne"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::operatorListColumnsVisibility()
{
    static const Tr tr{
        {Tr::English, "Operator List Columns Visibility"},
        {Tr::Russian, "Видимость столбцов списка операторов"},
        {Tr::Chinese, "操作员列表列的可见性"},
        {Tr::German, "Sichtbarkeit der Spalten der Operatorliste"},
        {Tr::French, "Visibilité des colonnes de la liste des agents"},
    };
    return tr.toString();
}

// The column's name is written out inside the sentence, not taken from status(), so a new header
// wording has to be copied here by hand. The same goes for the five texts below. Quotation marks
// follow each language: escaped straight ones in English, « » in Russian, “ ” in Chinese, „ “ in
// German and spaced « » in French.
const QString& OperatorListViewTexts::showStatusColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Status\" column"},
        {Tr::Russian, "Показывать столбец «Статус»"},
        {Tr::Chinese, "显示“状态”列"},
        {Tr::German, "Spalte „Status“ anzeigen"},
        {Tr::French, "Afficher la colonne « Statut »"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::showNicknameColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Nickname\" column"},
        {Tr::Russian, "Показывать столбец «Псевдоним»"},
        {Tr::Chinese, "显示“昵称”列"},
        {Tr::German, "Spalte „Spitzname“ anzeigen"},
        {Tr::French, "Afficher la colonne « Pseudo »"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::showFullNameColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Full Name\" column"},
        {Tr::Russian, "Показывать столбец «Полное имя»"},
        {Tr::Chinese, "显示“全名”列"},
        {Tr::German, "Spalte „Vollständiger Name“ anzeigen"},
        {Tr::French, "Afficher la colonne « Nom complet »"},
    };
    return tr.toString();
}

// Speaks of one department, where the header departments() uses the plural; the Chinese word is
// the same in both.
const QString& OperatorListViewTexts::showDepartmentColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Department\" column"},
        {Tr::Russian, "Показывать столбец «Отдел»"},
        {Tr::Chinese, "显示“部门”列"},
        {Tr::German, "Spalte „Abteilung“ anzeigen"},
        {Tr::French, "Afficher la colonne « Service »"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::showEmailAddressColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Email Address\" column"},
        {Tr::Russian, "Показывать столбец «Адрес эл. почты»"},
        {Tr::Chinese, "显示“电子邮件地址”列"},
        {Tr::German, "Spalte „E-Mail-Adresse“ anzeigen"},
        {Tr::French, "Afficher la colonne « Adresse e-mail »"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::showRoomsColumn()
{
    static const Tr tr{
        {Tr::English, "Show \"Rooms\" column"},
        {Tr::Russian, "Показывать столбец «Комнаты»"},
        {Tr::Chinese, "显示“聊天室”列"},
        {Tr::German, "Spalte „Räume“ anzeigen"},
        {Tr::French, "Afficher la colonne « Salons »"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::call()
{
    static const Tr tr{
        {Tr::English, "Call"},   {Tr::Russian, "Позвонить"}, {Tr::Chinese, "呼叫"},
        {Tr::German, "Anrufen"}, {Tr::French, "Appeler"},
    };
    return tr.toString();
}

// Chinese does not mark the plural, so this and rooms() give the same string there; the two cannot
// be told apart by their text.
const QString& OperatorListViewTexts::room()
{
    static const Tr tr{
        {Tr::English, "Room"}, {Tr::Russian, "Комната"}, {Tr::Chinese, "聊天室"},
        {Tr::German, "Raum"},  {Tr::French, "Salon"},
    };
    return tr.toString();
}

// The place of %1 differs by language: for Bob, English gives "Call to operator Bob" and German
// "Operator Bob anrufen". The name therefore has to go in through arg(); appending it would break
// the German.
const QString& OperatorListViewTexts::callToOperator()
{
    static const Tr tr{
        {Tr::English, "Call to operator %1"}, {Tr::Russian, "Позвонить оператору %1"},
        {Tr::Chinese, "呼叫操作员 %1"},       {Tr::German, "Operator %1 anrufen"},
        {Tr::French, "Appeler l'agent %1"},
    };
    return tr.toString();
}

// Fits the case in which ToolBar::updateCallButtonIcon() picks the switchToRoom icon: a private
// room with the operator exists and is not the current one.
const QString& OperatorListViewTexts::switchToPrivateRoomWithOperator()
{
    static const Tr tr{
        {Tr::English, "Switch to private room with operator %1"},
        {Tr::Russian, "Перейти в личную комнату с оператором %1"},
        {Tr::Chinese, "切换到与操作员 %1 的私人聊天室"},
        {Tr::German, "Zum privaten Raum mit Operator %1 wechseln"},
        {Tr::French, "Aller au salon privé avec l'agent %1"},
    };
    return tr.toString();
}

// No operator means no name, so there is no %1; calling arg() on this text would only log a
// warning about a missing marker.
const QString& OperatorListViewTexts::cannotCallNoOperatorSelected()
{
    static const Tr tr{
        {Tr::English, "Cannot call to operator because no operator selected"},
        {Tr::Russian, "Нельзя позвонить: оператор не выбран"},
        {Tr::Chinese, "无法呼叫：未选择操作员"},
        {Tr::German, "Anruf nicht möglich, da kein Operator ausgewählt ist"},
        {Tr::French, "Appel impossible : aucun agent sélectionné"},
    };
    return tr.toString();
}

// The German sentence is two literals that the compiler joins, and the space that ends the first
// one is needed: without it the text would read "Raummit". Unlike the other three refusals to
// call, this one ends in a full stop in all five languages.
const QString& OperatorListViewTexts::cannotCallAlreadyInRoom()
{
    static const Tr tr{
        {Tr::English,
         "Cannot call to operator %1 because you are already in current room with this operator."},
        {Tr::Russian, "Нельзя позвонить оператору %1: вы уже в текущей комнате с этим оператором."},
        {Tr::Chinese, "无法呼叫操作员 %1：您已与该操作员在当前聊天室中。"},
        {Tr::German, "Operator %1 kann nicht angerufen werden, da Sie bereits im aktuellen Raum "
                     "mit diesem Operator sind."},
        {Tr::French,
         "Impossible d'appeler l'agent %1 : vous êtes déjà dans le salon actuel avec cet agent."},
    };
    return tr.toString();
}

// One arg() call replaces every %1, so "Bob" gives "Cannot call to Bob because Bob is Offline". A
// second arg() call for the second place would find no marker left.
const QString& OperatorListViewTexts::cannotCallOfflineOperator()
{
    static const Tr tr{
        {Tr::English, "Cannot call to %1 because %1 is Offline"},
        {Tr::Russian, "Нельзя позвонить %1: %1 не в сети"},
        {Tr::Chinese, "无法呼叫 %1：%1 已离线"},
        {Tr::German, "%1 kann nicht angerufen werden, da %1 offline ist"},
        {Tr::French, "Impossible d'appeler %1 : %1 est hors ligne"},
    };
    return tr.toString();
}

// Filled by one arg() call too, though the marker stands twice.
const QString& OperatorListViewTexts::cannotCallToYourself()
{
    static const Tr tr{
        {Tr::English, "Cannot call to operator %1 because %1 is you"},
        {Tr::Russian, "Нельзя позвонить оператору %1: %1 — это вы"},
        {Tr::Chinese, "无法呼叫操作员 %1：%1 就是您"},
        {Tr::German, "Operator %1 kann nicht angerufen werden, da %1 Sie selbst sind"},
        {Tr::French, "Impossible d'appeler l'agent %1 : %1, c'est vous"},
    };
    return tr.toString();
}

// A short label that breaks off before the name; writeEMailTo() is the full phrase with %1.
const QString& OperatorListViewTexts::mailTo()
{
    static const Tr tr{
        {Tr::English, "Mail to"},  {Tr::Russian, "Написать"}, {Tr::Chinese, "发邮件"},
        {Tr::German, "E-Mail an"}, {Tr::French, "Écrire à"},
    };
    return tr.toString();
}

// Chinese and German put words after the name, as in "E-Mail an Bob schreiben", so the marker has
// to stay inside the sentence.
const QString& OperatorListViewTexts::writeEMailTo()
{
    static const Tr tr{
        {Tr::English, "Write E-Mail to %1"},   {Tr::Russian, "Написать письмо %1"},
        {Tr::Chinese, "给 %1 写邮件"},         {Tr::German, "E-Mail an %1 schreiben"},
        {Tr::French, "Écrire un e-mail à %1"},
    };
    return tr.toString();
}

// Addresses the user politely, with Sie in German and the -ez form in French; new texts should
// keep to that form.
const QString& OperatorListViewTexts::selectAnOperatorFirst()
{
    static const Tr tr{
        {Tr::English, "Select an operator first"},
        {Tr::Russian, "Сначала выберите оператора"},
        {Tr::Chinese, "请先选择操作员"},
        {Tr::German, "Wählen Sie zuerst einen Operator aus"},
        {Tr::French, "Sélectionnez d'abord un agent"},
    };
    return tr.toString();
}

// For an operator who is known but has no address, so there is a name to give;
// selectAnOperatorFirst() covers the case without one.
const QString& OperatorListViewTexts::operatorDoesntHaveEmailAddress()
{
    static const Tr tr{
        {Tr::English, "Operator %1 doesn't have email address"},
        {Tr::Russian, "У оператора %1 нет адреса эл. почты"},
        {Tr::Chinese, "操作员 %1 没有电子邮件地址"},
        {Tr::German, "Operator %1 hat keine E-Mail-Adresse"},
        {Tr::French, "L'agent %1 n'a pas d'adresse e-mail"},
    };
    return tr.toString();
}

// tst_operator_invitation_list.cpp compares the button's text with the English "Invite", so a
// change to that entry has to be made in the test too.
const QString& OperatorListViewTexts::invite()
{
    static const Tr tr{
        {Tr::English, "Invite"},  {Tr::Russian, "Пригласить"}, {Tr::Chinese, "邀请"},
        {Tr::German, "Einladen"}, {Tr::French, "Inviter"},
    };
    return tr.toString();
}

const QString& OperatorListViewTexts::inviteOperatorToCurrentRoom()
{
    static const Tr tr{
        {Tr::English, "Invite operator to current room"},
        {Tr::Russian, "Пригласить оператора в текущую комнату"},
        {Tr::Chinese, "邀请操作员加入当前聊天室"},
        {Tr::German, "Operator in den aktuellen Raum einladen"},
        {Tr::French, "Inviter un agent dans le salon actuel"},
    };
    return tr.toString();
}
