/*
 * Supplies the wording of the canned responses module. Most methods hold a function-local static
 * Tr table with English, Russian, Chinese, German and French entries, built on the first call, and
 * return its toString(). The methods at the end return fixed English strings by value instead. A
 * caller that copies a text into a widget has to fetch it again after a change of language, since
 * the copy does not follow. Some texts carry a %1 marker, a closing slash or a closing space that
 * callers build on, so these must survive a change of wording.
 */
#include "canned_responses_view_texts.h"

#include "internationalization/tr.h"

const QString& CannedResponsesViewTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"},   {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbrechen"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::cannedResponseText()
{
    static const Tr tr{
        {Tr::English, "Canned Response text"},
        {Tr::Russian, "Текст шаблона ответа"},
        {Tr::Chinese, "快捷回复内容"},
        {Tr::German, "Text der Textvorlage"},
        {Tr::French, "Texte de la réponse prédéfinie"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::cannedResponseTitle()
{
    static const Tr tr{
        {Tr::English, "Canned Response title"},
        {Tr::Russian, "Заголовок шаблона ответа"},
        {Tr::Chinese, "快捷回复标题"},
        {Tr::German, "Titel der Textvorlage"},
        {Tr::French, "Titre de la réponse prédéfinie"},
    };
    return tr.toString();
}

// The term for a canned response is the same throughout the tables: "шаблон ответа", "快捷回复",
// "Textvorlage", "réponse prédéfinie". A new term has to go into the titles, questions and
// progress texts together; the texts for the editing panel shorten it in Russian and French.
const QString& CannedResponsesViewTexts::cannedResponses()
{
    static const Tr tr{
        {Tr::English, "Canned responses"},
        {Tr::Russian, "Шаблоны ответов"},
        {Tr::Chinese, "快捷回复"},
        {Tr::German, "Textvorlagen"},
        {Tr::French, "Réponses prédéfinies"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

// The slash belongs to the text, so a path can follow directly: "Company/" and "Sales" make
// "Company/Sales", the form described for CannedResponsesView::currentPath(). The Chinese entry
// uses the same plain slash.
const QString& CannedResponsesViewTexts::companyGroup()
{
    static const Tr tr{
        {Tr::English, "Company/"}, {Tr::Russian, "Компания/"},  {Tr::Chinese, "公司/"},
        {Tr::German, "Firma/"},    {Tr::French, "Entreprise/"},
    };
    return tr.toString();
}

// Ends in a slash like companyGroup(), so the three group texts can be used alike.
const QString& CannedResponsesViewTexts::departmentGroup()
{
    static const Tr tr{
        {Tr::English, "Department/"}, {Tr::Russian, "Отдел/"},  {Tr::Chinese, "部门/"},
        {Tr::German, "Abteilung/"},   {Tr::French, "Service/"},
    };
    return tr.toString();
}

// Can also stand alone: for a title without a path, currentPath() is described as giving just
// "Operator/", with the slash kept.
const QString& CannedResponsesViewTexts::operatorGroup()
{
    static const Tr tr{
        {Tr::English, "Operator/"},   {Tr::Russian, "Оператор/"}, {Tr::Chinese, "客服/"},
        {Tr::German, "Mitarbeiter/"}, {Tr::French, "Opérateur/"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::copy()
{
    static const Tr tr{
        {Tr::English, "Copy"},    {Tr::Russian, "Копировать"}, {Tr::Chinese, "复制"},
        {Tr::German, "Kopieren"}, {Tr::French, "Copier"},
    };
    return tr.toString();
}

// Returned with %1 still in it; the caller fills it with arg(), which gives a new string and
// leaves this one as it is. With "Sales" it reads "Create new canned response for Sales". The
// marker must stay in each translation, since arg() has nowhere to put the name without it.
const QString& CannedResponsesViewTexts::createNewCannedResponseFor()
{
    static const Tr tr{
        {Tr::English, "Create new canned response for %1"},
        {Tr::Russian, "Создать шаблон ответа для %1"},
        {Tr::Chinese, "为 %1 新建快捷回复"},
        {Tr::German, "Neue Textvorlage für %1 anlegen"},
        {Tr::French, "Créer une réponse prédéfinie pour %1"},
    };
    return tr.toString();
}

// The marker stands in mid-sentence in English, Chinese and German and at the end in Russian and
// French, so the name cannot simply be appended. With "Sales" the English text reads "Create new
// canned response in Sales group".
const QString& CannedResponsesViewTexts::createNewCannedResponseInGroup()
{
    static const Tr tr{
        {Tr::English, "Create new canned response in %1 group"},
        {Tr::Russian, "Создать шаблон ответа в группе %1"},
        {Tr::Chinese, "在 %1 组中新建快捷回复"},
        {Tr::German, "Neue Textvorlage in der Gruppe %1 anlegen"},
        {Tr::French, "Créer une réponse prédéfinie dans le groupe %1"},
    };
    return tr.toString();
}

// Ends in three plain dots in each language, as do the texts for deleting and updating.
const QString& CannedResponsesViewTexts::creatingNewCannedResponse()
{
    static const Tr tr{
        {Tr::English, "Creating new canned response..."},
        {Tr::Russian, "Создание шаблона ответа..."},
        {Tr::Chinese, "正在新建快捷回复..."},
        {Tr::German, "Textvorlage wird angelegt..."},
        {Tr::French, "Création de la réponse prédéfinie..."},
    };
    return tr.toString();
}

// "delete" is a C++ keyword, so this method cannot be named after its text as cancel() or copy()
// are.
const QString& CannedResponsesViewTexts::deleteLabel()
{
    static const Tr tr{
        {Tr::English, "Delete"}, {Tr::Russian, "Удалить"},  {Tr::Chinese, "删除"},
        {Tr::German, "Löschen"}, {Tr::French, "Supprimer"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::deletingCannedResponse()
{
    static const Tr tr{
        {Tr::English, "Deleting canned response..."},
        {Tr::Russian, "Удаление шаблона ответа..."},
        {Tr::Chinese, "正在删除快捷回复..."},
        {Tr::German, "Textvorlage wird gelöscht..."},
        {Tr::French, "Suppression de la réponse prédéfinie..."},
    };
    return tr.toString();
}

// A complete question with no marker: it does not name the response, so nothing has to be filled
// in.
const QString& CannedResponsesViewTexts::doYouReallyWantToDelete()
{
    static const Tr tr{
        {Tr::English, "Do you really want to delete this canned response?"},
        {Tr::Russian, "Вы действительно хотите удалить этот шаблон ответа?"},
        {Tr::Chinese, "确定要删除此快捷回复吗？"},
        {Tr::German, "Möchten Sie diese Textvorlage wirklich löschen?"},
        {Tr::French, "Voulez-vous vraiment supprimer cette réponse prédéfinie ?"},
    };
    return tr.toString();
}

// Made for a message to follow directly: "Error: " and "Timeout" give "Error: Timeout". The
// closing space is therefore part of the text. Chinese has none, because its full-width colon
// already brings its own spacing.
const QString& CannedResponsesViewTexts::error()
{
    static const Tr tr{
        {Tr::English, "Error: "}, {Tr::Russian, "Ошибка: "}, {Tr::Chinese, "错误："},
        {Tr::German, "Fehler: "}, {Tr::French, "Erreur : "},
    };
    return tr.toString();
}

// Differs from showCannedResponsesEditingPanel() only in the verb, in each of the five languages,
// so a change to one belongs in the other too.
const QString& CannedResponsesViewTexts::hideCannedResponsesEditingPanel()
{
    static const Tr tr{
        {Tr::English, "Hide canned responses editing panel"},
        {Tr::Russian, "Скрыть панель редактирования шаблонов"},
        {Tr::Chinese, "隐藏快捷回复编辑面板"},
        {Tr::German, "Bearbeitungsbereich der Textvorlagen ausblenden"},
        {Tr::French, "Masquer le panneau de modification des réponses"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::insert()
{
    static const Tr tr{
        {Tr::English, "Insert"},  {Tr::Russian, "Вставить"}, {Tr::Chinese, "插入"},
        {Tr::German, "Einfügen"}, {Tr::French, "Insérer"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::save()
{
    static const Tr tr{
        {Tr::English, "Save"},     {Tr::Russian, "Сохранить"},  {Tr::Chinese, "保存"},
        {Tr::German, "Speichern"}, {Tr::French, "Enregistrer"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::search()
{
    static const Tr tr{
        {Tr::English, "Search"}, {Tr::Russian, "Поиск"},     {Tr::Chinese, "搜索"},
        {Tr::German, "Suchen"},  {Tr::French, "Rechercher"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::send()
{
    static const Tr tr{
        {Tr::English, "Send"},  {Tr::Russian, "Отправить"}, {Tr::Chinese, "发送"},
        {Tr::German, "Senden"}, {Tr::French, "Envoyer"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::showCannedResponsesEditingPanel()
{
    static const Tr tr{
        {Tr::English, "Show canned responses editing panel"},
        {Tr::Russian, "Показать панель редактирования шаблонов"},
        {Tr::Chinese, "显示快捷回复编辑面板"},
        {Tr::German, "Bearbeitungsbereich der Textvorlagen einblenden"},
        {Tr::French, "Afficher le panneau de modification des réponses"},
    };
    return tr.toString();
}

// The German entry is rightly the same as the English one, so a check that takes equal texts for
// untranslated ones, as the access restrictions test does, would fail on it.
const QString& CannedResponsesViewTexts::text()
{
    static const Tr tr{
        {Tr::English, "Text"}, {Tr::Russian, "Текст"}, {Tr::Chinese, "内容"},
        {Tr::German, "Text"},  {Tr::French, "Texte"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::title()
{
    static const Tr tr{
        {Tr::English, "Title"}, {Tr::Russian, "Заголовок"}, {Tr::Chinese, "标题"},
        {Tr::German, "Titel"},  {Tr::French, "Titre"},
    };
    return tr.toString();
}

// Uses the same verb as updatingCannedResponse() in each language, such as "Ändern" and "wird
// geändert", so the two should be reworded together.
const QString& CannedResponsesViewTexts::update()
{
    static const Tr tr{
        {Tr::English, "Update"}, {Tr::Russian, "Изменить"}, {Tr::Chinese, "修改"},
        {Tr::German, "Ändern"},  {Tr::French, "Modifier"},
    };
    return tr.toString();
}

const QString& CannedResponsesViewTexts::updatingCannedResponse()
{
    static const Tr tr{
        {Tr::English, "Updating canned response..."},
        {Tr::Russian, "Изменение шаблона ответа..."},
        {Tr::Chinese, "正在修改快捷回复..."},
        {Tr::German, "Textvorlage wird geändert..."},
        {Tr::French, "Modification de la réponse prédéfinie..."},
    };
    return tr.toString();
}

// No Tr table here: the text is English whatever the current language. It is returned by value,
// and QStringLiteral builds its data at compile time, so a call allocates nothing.
QString CannedResponsesViewTexts::goToCannedResponses()
{
    return QStringLiteral("Go to Canned Responses");
}

QString CannedResponsesViewTexts::goToCannedResponsesSearch()
{
    return QStringLiteral("Go to Canned Responses Search");
}

// Fixed English like the text above, while the short insert() is translated; the two do not change
// together when the language does.
QString CannedResponsesViewTexts::pasteCannedResponse()
{
    return QStringLiteral("Paste Canned Response to current chat input field");
}

// The same holds here: send() follows the language and this longer text does not.
QString CannedResponsesViewTexts::sendCannedResponse()
{
    return QStringLiteral("Send Canned Response to current chat");
}
