/*
 * Supplies the profile manager's interface texts in several languages. Each method holds a Tr
 * table of translations and returns what toString() gives for it. Except in help(), the table is a
 * function-level static, built on the first call and reused afterwards, which is what lets those
 * methods hand out references. Some texts carry placeholders, markup or trailing spaces that
 * callers depend on, so translations must keep them.
 */
#include "impl/profile_manager_texts.h"

#include "internationalization/tr.h"

namespace profile_manager_impl {

// Pattern for the methods below: the static table outlives the call, so the returned reference
// stays usable. Callers that need to alter the text must copy it first.
const QString& ProfileManagerTexts::cancel()
{
    static const Tr tr{
        {Tr::English, "Cancel"},   {Tr::Russian, "Отмена"}, {Tr::Chinese, "取消"},
        {Tr::German, "Abbrechen"}, {Tr::French, "Annuler"},
    };
    return tr.toString();
}

// Names the action, for the menu entry and for the switch's tool tip while a profile is open.
// closed() names the state, and the two differ in all five languages.
const QString& ProfileManagerTexts::close()
{
    static const Tr tr{
        {Tr::English, "Close"},    {Tr::Russian, "Закрыть"}, {Tr::Chinese, "关闭"},
        {Tr::German, "Schließen"}, {Tr::French, "Fermer"},
    };
    return tr.toString();
}

// Follows the profile name and a dash in the row, as in "work - Closed", so a translation must
// describe a state and not a command.
const QString& ProfileManagerTexts::closed()
{
    static const Tr tr{
        {Tr::English, "Closed"},     {Tr::Russian, "Закрыт"}, {Tr::Chinese, "已关闭"},
        {Tr::German, "Geschlossen"}, {Tr::French, "Fermé"},
    };
    return tr.toString();
}

// Says "new" in all five languages, unlike createProfile(), so the two are separate texts and not
// duplicates.
const QString& ProfileManagerTexts::createANewProfile()
{
    static const Tr tr{
        {Tr::English, "Create a new Profile"},   {Tr::Russian, "Создать новый профиль"},
        {Tr::Chinese, "创建新配置文件"},         {Tr::German, "Neues Profil erstellen"},
        {Tr::French, "Créer un nouveau profil"},
    };
    return tr.toString();
}

const QString& ProfileManagerTexts::createProfile()
{
    static const Tr tr{
        {Tr::English, "Create Profile"}, {Tr::Russian, "Создать профиль"},
        {Tr::Chinese, "创建配置文件"},   {Tr::German, "Profil erstellen"},
        {Tr::French, "Créer le profil"},
    };
    return tr.toString();
}

const QString& ProfileManagerTexts::createProfileForAnotherAccount()
{
    static const Tr tr{
        {Tr::English, "Create profile for another account"},
        {Tr::Russian, "Создать профиль для другой учётной записи"},
        {Tr::Chinese, "为其他帐户创建配置文件"},
        {Tr::German, "Profil für ein weiteres Konto erstellen"},
        {Tr::French, "Créer un profil pour un autre compte"},
    };
    return tr.toString();
}

// The name has a suffix because delete is a C++ keyword. The text serves both as the submenu's
// title and as the button inside it that carries out the deletion.
const QString& ProfileManagerTexts::deleteText()
{
    static const Tr tr{
        {Tr::English, "Delete"}, {Tr::Russian, "Удалить"},  {Tr::Chinese, "删除"},
        {Tr::German, "Löschen"}, {Tr::French, "Supprimer"},
    };
    return tr.toString();
}

// Inserted unescaped into the markup that confirmationText() builds, so a translation must not
// contain a bare ampersand or angle bracket.
const QString& ProfileManagerTexts::deleteProfileQuestion()
{
    static const Tr tr{
        {Tr::English, "Delete Profile?"},      {Tr::Russian, "Удалить профиль?"},
        {Tr::Chinese, "删除配置文件？"},       {Tr::German, "Profil löschen?"},
        {Tr::French, "Supprimer le profil ?"},
    };
    return tr.toString();
}

// Counterpart of close(): the menu entry and the tool tip use it while the profile is closed.
const QString& ProfileManagerTexts::open()
{
    static const Tr tr{
        {Tr::English, "Open"},  {Tr::Russian, "Открыть"}, {Tr::Chinese, "打开"},
        {Tr::German, "Öffnen"}, {Tr::French, "Ouvrir"},
    };
    return tr.toString();
}

// The trailing dots follow the usual menu convention for an entry that leads to a further window.
const QString& ProfileManagerTexts::options()
{
    static const Tr tr{
        {Tr::English, "Options..."}, {Tr::Russian, "Настройки..."}, {Tr::Chinese, "选项..."},
        {Tr::German, "Optionen..."}, {Tr::French, "Options..."},
    };
    return tr.toString();
}

// The trailing space belongs to the text, because the menu title appends the name directly:
// "Profile: " and "work" give "Profile: work".
const QString& ProfileManagerTexts::profilePrefix()
{
    static const Tr tr{
        {Tr::English, "Profile: "}, {Tr::Russian, "Профиль: "}, {Tr::Chinese, "配置文件: "},
        {Tr::German, "Profil: "},   {Tr::French, "Profil : "},
    };
    return tr.toString();
}

// The German "Profile" is the plural of "Profil", not an untranslated entry. Chinese uses the same
// word for one and for several.
const QString& ProfileManagerTexts::profiles()
{
    static const Tr tr{
        {Tr::English, "Profiles"}, {Tr::Russian, "Профили"}, {Tr::Chinese, "配置文件"},
        {Tr::German, "Profile"},   {Tr::French, "Profils"},
    };
    return tr.toString();
}

const QString& ProfileManagerTexts::rename()
{
    static const Tr tr{
        {Tr::English, "Rename"},    {Tr::Russian, "Переименовать"}, {Tr::Chinese, "重命名"},
        {Tr::German, "Umbenennen"}, {Tr::French, "Renommer"},
    };
    return tr.toString();
}

// Unlike profilePrefix(), this ends at the colon with no space, so code that appends a name has to
// add its own separator.
const QString& ProfileManagerTexts::renameProfilePrefix()
{
    static const Tr tr{
        {Tr::English, "Rename Profile:"},     {Tr::Russian, "Переименовать профиль:"},
        {Tr::Chinese, "重命名配置文件:"},     {Tr::German, "Profil umbenennen:"},
        {Tr::French, "Renommer le profil :"},
    };
    return tr.toString();
}

// Label of a menu entry that is enabled only while the profile is open.
const QString& ProfileManagerTexts::showProfileWindow()
{
    static const Tr tr{
        {Tr::English, "Show profile window"},
        {Tr::Russian, "Показать окно профиля"},
        {Tr::Chinese, "显示配置文件窗口"},
        {Tr::German, "Profilfenster anzeigen"},
        {Tr::French, "Afficher la fenêtre du profil"},
    };
    return tr.toString();
}

// Rich text with one %1, which confirmationText() replaces with the escaped profile name. A
// translation without %1 would ask about deletion without naming the profile. The paragraph and
// bold tags have to stay balanced, as the text is placed inside a larger document.
const QString& ProfileManagerTexts::deleteConfirmation()
{
    static const Tr tr{
        {Tr::English, "<p>The profile <b>%1</b> will be deleted along with all its "
                      "settings.</p><p>Are you sure?</p>"},
        {Tr::Russian, "<p>Профиль <b>%1</b> будет удалён вместе со всеми его настройками.</p><p>Вы "
                      "уверены?</p>"},
        {Tr::Chinese, "<p>配置文件 <b>%1</b> 及其所有设置将被删除。</p><p>确定吗？</p>"},
        {Tr::German, "<p>Das Profil <b>%1</b> wird mit allen Einstellungen gelöscht.</p><p>Sind "
                     "Sie sicher?</p>"},
        {Tr::French,
         "<p>Le profil <b>%1</b> sera supprimé avec tous ses réglages.</p><p>Êtes-vous sûr ?</p>"},
    };
    return tr.toString();
}

const QString& ProfileManagerTexts::profileNameTitle()
{
    static const Tr tr{
        {Tr::English, "Profile name:"}, {Tr::Russian, "Имя профиля:"},
        {Tr::Chinese, "配置文件名称:"}, {Tr::German, "Profilname:"},
        {Tr::French, "Nom de profil:"},
    };
    return tr.toString();
}

// The length limits are left as %1 for the minimum and %2 for the maximum, so the caller has to
// fill in both. With 3 and 20, for example, the English text reads "from 3 to 20 characters long".
// A translation needs both placeholders, or a limit goes unmentioned.
const QString& ProfileManagerTexts::profileNameHint()
{
    static const Tr tr{
        {Tr::English, "Profile name must be unique, from %1 to %2 characters long, contain only "
                      "lowercase English letters, numbers and - _ chars"},
        {Tr::Russian, "Имя профиля должно быть уникальным, длиной от %1 до %2 символов и содержать "
                      "только строчные английские буквы, цифры и символы - _"},
        {Tr::Chinese,
         "配置文件名称必须唯一，长度为 %1 到 %2 个字符，只能包含小写英文字母、数字和 - _ 字符"},
        {Tr::German, "Der Profilname muss eindeutig und %1 bis %2 Zeichen lang sein und darf nur "
                     "englische Kleinbuchstaben, Ziffern und die Zeichen - _ enthalten"},
        {Tr::French,
         "Le nom de profil doit être unique, long de %1 à %2 caractères, et ne contenir que des "
         "lettres anglaises minuscules, des chiffres et les caractères - _"},
    };
    return tr.toString();
}

// Allows punctuation in general, which is wider than the rule in profileNameHint(), where only the
// hyphen and the underscore are permitted beside lowercase letters and digits. The two are not
// interchangeable.
const QString& ProfileManagerTexts::useEnglishLettersNumbersAndPunctuation()
{
    static const Tr tr{
        {Tr::English, "Use English letters, numbers and punctuation"},
        {Tr::Russian, "Используйте английские буквы, цифры и знаки препинания"},
        {Tr::Chinese, "请使用英文字母、数字和标点符号"},
        {Tr::German, "Verwenden Sie englische Buchstaben, Ziffern und Satzzeichen"},
        {Tr::French, "Utilisez des lettres anglaises, des chiffres et de la ponctuation"},
    };
    return tr.toString();
}

const QString& ProfileManagerTexts::removeExtraSpaces()
{
    static const Tr tr{
        {Tr::English, "Remove extra spaces"},
        {Tr::Russian, "Удалите лишние пробелы"},
        {Tr::Chinese, "请删除多余的空格"},
        {Tr::German, "Entfernen Sie überzählige Leerzeichen"},
        {Tr::French, "Supprimez les espaces superflus"},
    };
    return tr.toString();
}

// Covers the uniqueness part of the rule that profileNameHint() states in full.
const QString& ProfileManagerTexts::profileNameIsAlreadyTaken()
{
    static const Tr tr{
        {Tr::English, "This profile name is already taken"},
        {Tr::Russian, "Это имя профиля уже занято"},
        {Tr::Chinese, "该配置文件名称已被使用"},
        {Tr::German, "Dieser Profilname ist bereits vergeben"},
        {Tr::French, "Ce nom de profil est déjà pris"},
    };
    return tr.toString();
}

// Returns by value, unlike the other methods, because its table is an ordinary local that is
// rebuilt on each call and destroyed at the end. Adjacent literals are joined without a separator,
// so a piece that ends between words needs its own trailing space; the Chinese text needs none and
// is even split within a word.
QString ProfileManagerTexts::help()
{
    // Hungarian, Spanish and Ukrainian are left empty and show the English text.
    const Tr tr{
        {Tr::English, "You can login to several accounts concurrently. A separate profile should "
                      "be created for each account. Your login credentials and the app preferences "
                      "will be stored in the profile"},
        {Tr::Russian, "Вы можете одновременно войти в несколько учётных записей. Для каждой "
                      "учётной записи нужно создать отдельный профиль. В профиле хранятся ваши "
                      "данные для входа и настройки программы"},
        {Tr::Chinese, "您可以同时登录多个帐户。每个帐户都应创建单独的配置文件。您的登录凭据和应用程"
                      "序首选项将存储在配置文件中"},
        {Tr::German, "Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto "
                     "sollte ein eigenes Profil erstellt werden. Ihre Anmeldedaten und die "
                     "Einstellungen des Programms werden im Profil gespeichert"},
        {Tr::French, "Vous pouvez vous connecter à plusieurs comptes en même temps. Créez un "
                     "profil distinct pour chaque compte. Vos identifiants de connexion et les "
                     "préférences de l'application sont enregistrés dans le profil"},
        {Tr::Turkish,
         "Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil "
         "oluşturulmalıdır. Giriş bilgileriniz ve uygulama tercihleri profilde saklanır"},
        {Tr::Hungarian, ""},
        {Tr::Spanish, ""},
        {Tr::Ukrainian, ""},
    };
    // The result is copied into the return value before the table goes away. Changing the return
    // type to a reference would require making the table static as well.
    return tr.toString();
}

} // namespace profile_manager_impl
