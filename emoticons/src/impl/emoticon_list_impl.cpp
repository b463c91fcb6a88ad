/*
 * Builds the emoticon catalogue from the compiled-in table and answers lookups over it. The
 * constructor registers the picture resources, turns each row into an Emoticon and groups
 * neighbouring rows of one category; then it sorts the emoticons with legacy data by index and
 * fills the hash of typed codes in that order. After construction the lists and hashes are only
 * read. The object owns the emoticons and categories, so pointers handed out are valid until it is
 * destroyed.
 */
#include "impl/emoticon_list_impl.h"

#include "emoticon.h"
#include "impl/emoticon_category_impl.h"
#include "internationalization/tr.h"

#include <QMap>
#include <QRegularExpression>
#include <QRegularExpressionMatch>

#include <algorithm>
#include <mutex>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initEmoticonResources()
{
    Q_INIT_RESOURCE(emoticons);
}

namespace {

// A static library's resources are not registered unless something calls the
// initialiser; doing it at start-up keeps ":/svg_emoticons_impl/" valid for
// anybody who reads a picture before the catalogue is built.
[[maybe_unused]] const bool resourcesRegisteredAtStart = [] {
    emoticons_impl::EmoticonListImpl::registerResources();
    return true;
}();

// Translated once: the titles stay in the language current when the catalogue
// is first built.
QMap<QString, QString> categoryTitles()
{
    // The Tr objects are built once, but toString() below picks the text on each call, so a second
    // catalogue built under another language gets other titles.
    static const Tr smiles{{Tr::English, QStringLiteral("Emoji")},
                           {Tr::German, QStringLiteral("Emoji")},
                           {Tr::Russian, QStringLiteral("Эмодзи")}};
    static const Tr handSigns{{Tr::English, QStringLiteral("Hand Signs")},
                              {Tr::German, QStringLiteral("Handzeichen")},
                              {Tr::Russian, QStringLiteral("Жесты руками")}};
    static const Tr animals{{Tr::English, QStringLiteral("Animals & Nature")},
                            {Tr::German, QStringLiteral("Tiere und Natur")},
                            {Tr::Russian, QStringLiteral("Животные и природа")}};
    static const Tr food{{Tr::English, QStringLiteral("Food & Drink")},
                         {Tr::German, QStringLiteral("Essen und Trinken")},
                         {Tr::Russian, QStringLiteral("Еда и напитки")}};
    static const Tr travel{{Tr::English, QStringLiteral("Travel & Places")},
                           {Tr::German, QStringLiteral("Reisen und Orte")},
                           {Tr::Russian, QStringLiteral("Путешествия и места")}};
    static const Tr activities{{Tr::English, QStringLiteral("Activities")},
                               {Tr::German, QStringLiteral("Aktivitäten")},
                               {Tr::Russian, QStringLiteral("Активности")}};
    static const Tr objects{{Tr::English, QStringLiteral("Objects")},
                            {Tr::German, QStringLiteral("Gegenstände")},
                            {Tr::Russian, QStringLiteral("Объекты")}};
    static const Tr symbols{{Tr::English, QStringLiteral("Symbols")},
                            {Tr::German, QStringLiteral("Symbole")},
                            {Tr::Russian, QStringLiteral("Символы")}};
    // The keys must equal the category names in the table rows; a name without an entry gets an
    // empty title, which the category replaces by its name.
    return {
        {QStringLiteral("01-smiles"), smiles.toString()},
        {QStringLiteral("08-hand-signs"), handSigns.toString()},
        {QStringLiteral("02-animals-and-nature"), animals.toString()},
        {QStringLiteral("03-food-and-drink"), food.toString()},
        {QStringLiteral("04-travel-and-places"), travel.toString()},
        {QStringLiteral("05-activities"), activities.toString()},
        {QStringLiteral("06-objects"), objects.toString()},
        {QStringLiteral("07-symbols"), symbols.toString()},
    };
}

// Copies one row into a heap-allocated Emoticon that the caller must delete. Without legacy data
// the legacy member is left as constructed, so the row's index of -1 is not copied.
Emoticon* makeEmoticon(const emoticons_impl::EmoticonTableRow& row)
{
    auto* emoticon = new Emoticon;
    emoticon->unicode = QString::fromUcs4(row.unicode);
    emoticon->categoryName = QString::fromUtf8(row.categoryName);
    emoticon->name = QString::fromUtf8(row.name);
    emoticon->svgPath = QString::fromUtf8(row.svgPath);
    if (row.legacy) {
        EmoticonLegacyInfo& legacy = emoticon->legacy;
        legacy.isNull = false;
        // The filled slots come first, so the first null ends the list; a row with all eight
        // filled simply ends with the loop.
        for (const char* code : row.codes) {
            if (!code)
                break;
            legacy.codes.append(QString::fromUtf8(code));
        }
        legacy.title = QString::fromUtf8(row.legacyTitle);
        legacy.code = QString::fromUtf8(row.legacyCode);
        legacy.index = row.legacyIndex;
    }
    return emoticon;
}

// The first emoticon in list order keeps the key, as a walk over the list would
// find it first.
void insertFirst(QHash<QString, const Emoticon*>* hash, const QString& key,
                 const Emoticon* emoticon)
{
    // QHash::insert would overwrite an existing value, so this check is what lets the first
    // emoticon win.
    if (!hash->contains(key))
        hash->insert(key, emoticon);
}

} // namespace

namespace emoticons_impl {

EmoticonListImpl::EmoticonListImpl(std::span<const EmoticonTableRow> table)
{
    registerResources();
    const QMap<QString, QString> titles = categoryTitles();

    EmoticonCategoryImpl* category = nullptr;
    for (const EmoticonTableRow& row : table) {
        const Emoticon* emoticon = makeEmoticon(row);
        m_emoticons.append(emoticon);
        // A new category begins whenever the name differs from the previous row's, so the rows of
        // one category must stand together. Names in the order A, A, B, A would make three
        // categories, and categoryByName would find just the first A.
        if (!category || category->name() != emoticon->categoryName) {
            category = new EmoticonCategoryImpl(emoticon->categoryName,
                                                titles.value(emoticon->categoryName));
            m_categories.append(category);
        }
        category->append(emoticon);
        if (!emoticon->legacy.isNull)
            m_legacyEmoticons.append(emoticon);

        insertFirst(&m_byUnicode, emoticon->unicode, emoticon);
        if (!emoticon->legacy.isNull)
            insertFirst(&m_byLegacyCode, emoticon->legacy.code, emoticon);
    }
    // Must come before m_byCode is filled: a code listed by two emoticons goes to the one with the
    // lower index. The sort is stable, so equal indexes keep the table order.
    std::stable_sort(
        m_legacyEmoticons.begin(), m_legacyEmoticons.end(),
        [](const Emoticon* a, const Emoticon* b) { return a->legacy.index < b->legacy.index; });
    for (const Emoticon* emoticon : std::as_const(m_legacyEmoticons)) {
        for (const QString& code : emoticon->legacy.codes)
            insertFirst(&m_byCode, code, emoticon);
    }
}

EmoticonListImpl::~EmoticonListImpl()
{
    qDeleteAll(m_emoticons);
    qDeleteAll(m_categories);
}

void EmoticonListImpl::registerResources()
{
    static std::once_flag registered;
    // call_once also makes a thread that arrives during the registration wait until it is done.
    std::call_once(registered, initEmoticonResources);
}

const QString& EmoticonListImpl::legacyImageTagRegex() const
{
    // The group runs from after the opening quote up to the closing bracket, so it includes the
    // quote that ends the address: <img src="x/room/smile/a.gif"> captures x/room/smile/a.gif"
    // with that quote.
    static const QString pattern = QStringLiteral(R"(<img src="([^"]+\/room\/smile\/[^>]+)>)");
    return pattern;
}

const Emoticon* EmoticonListImpl::emoticonByUnicode(const QString& text) const
{
    return m_byUnicode.value(text);
}

const Emoticon* EmoticonListImpl::emoticonByCode(const QString& code) const
{
    return m_byCode.value(code);
}

// Looks up the text between "smile/" and the next dot, so "/room/smile/angel.gif" asks for
// "angel". The argument may be a bare address or a whole image tag, since the pattern is not
// anchored.
const Emoticon* EmoticonListImpl::emoticonByLegacyImageUrl(const QString& url) const
{
    // One per thread: the catalogue may be read from any thread, and Qt promises
    // no more than reentrancy for a pattern object.
    thread_local const QRegularExpression urlPattern(QStringLiteral(R"(smile\/([^\.]+))"));
    // A code that runs into the end of the text may go on beyond it: such a
    // partial match names no emoticon.
    const QRegularExpressionMatch match =
        urlPattern.match(url, 0, QRegularExpression::PartialPreferFirstMatch);
    if (!match.hasMatch())
        return nullptr;
    return m_byLegacyCode.value(match.captured(1));
}

QStringList EmoticonListImpl::categoryNames() const
{
    QStringList names;
    names.reserve(m_categories.size());
    for (const EmoticonCategoryImpl* category : m_categories)
        names.append(category->name());
    return names;
}

EmoticonCategory* EmoticonListImpl::categoryByName(const QString& name) const
{
    // A plain walk, as the categories are few; names compare exactly, including their case.
    for (EmoticonCategoryImpl* category : m_categories) {
        if (category->name() == name)
            return category;
    }
    return nullptr;
}

const QList<const Emoticon*>& EmoticonListImpl::categoryEmoticons(const QString& name) const
{
    // The result is a reference, so the empty list returned for an unknown name has to outlive the
    // call.
    static const QList<const Emoticon*> none;
    const EmoticonCategory* category = categoryByName(name);
    return category ? category->emoticons() : none;
}

const QList<const Emoticon*>& EmoticonListImpl::legacyEmoticons() const
{
    return m_legacyEmoticons;
}

const QList<const Emoticon*>& EmoticonListImpl::emoticons() const
{
    return m_emoticons;
}

} // namespace emoticons_impl
