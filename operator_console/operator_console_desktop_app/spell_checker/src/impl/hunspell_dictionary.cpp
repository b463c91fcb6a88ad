#include "impl/hunspell_dictionary.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>

#include <hunspell.hxx>

#include <climits>
#include <string>
#include <vector>

namespace spell_checker_impl {

namespace {

struct EncodingCodec
{
    const char* encoding;
    const char* codec;
};

// Hunspell's names of the encodings its dictionaries are written in, and the
// text codec for each.
const EncodingCodec kEncodingCodecs[] = {
    {"ISO8859-1", "ISO 8859-1"},
    {"UTF-8", "UTF-8"},
    {"KOI8-R", "KOI8-R"},
    {"ISO8859-15", "ISO 8859-15"},
    {"ISO8859-14", "ISO 8859-14"},
    {"ISO8859-13", "ISO 8859-13"},
    {"ISO8859-2", "ISO 8859-2"},
    {"ISO8859-7", "ISO 8859-7"},
    {"MICROSOFT-CP1251", "Windows-1251"},
    {"TIS620-2533", "TIS-620"},
};

// Enough for any word count Hunspell takes.
const qint64 kMaxCountLineLength = 64;
// Hunspell refuses a count from which its table size would overflow an int.
const qint64 kWordCountLimit = (INT_MAX - 1 - 1005) / qint64(sizeof(void*));

// The leading decimal number of a line, read the way Hunspell reads its word
// count (blanks, a sign, digits); 0 when there is none.
qint64 leadingWordCount(const QByteArray& line)
{
    qsizetype i = 0;
    while (i < line.size() && (line.at(i) == ' ' || line.at(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line.at(i) == '+' || line.at(i) == '-'))
        negative = line.at(i++) == '-';
    qint64 count = 0;
    for (; i < line.size() && line.at(i) >= '0' && line.at(i) <= '9'; ++i) {
        count = count * 10 + (line.at(i) - '0');
        if (count >= kWordCountLimit)
            return 0;
    }
    return negative ? 0 : count;
}

// Hunspell shares one case table among its UTF-8 dictionaries and counts its
// users without a lock: building one on a pool thread while another is built
// or deleted elsewhere leaks the table or frees it under a live dictionary.
// Never destroyed: the process-wide pool deletes its dictionaries at exit.
QBasicMutex engineLifetimeMutex;

bool isReadableFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable();
}

// Hunspell does not tell when it cannot load a pair: a missing file is only
// printed, and a word list without a word count on its first line leaves an
// empty engine. Both are found here first.
bool isLoadablePair(const DictionaryParams& params)
{
    if (!isReadableFile(params.auxiliaryFilePath) || !isReadableFile(params.dictionaryFilePath))
        return false;
    QFile dic(params.dictionaryFilePath);
    if (!dic.open(QIODevice::ReadOnly))
        return false;
    QByteArray firstLine = dic.readLine(kMaxCountLineLength);
    if (firstLine.startsWith("\xEF\xBB\xBF"))
        firstLine.remove(0, 3);
    // Hunspell sizes its table by the count before it reads a word: a count
    // beyond what the file can hold would take gigabytes for a few bytes.
    const qint64 count = leadingWordCount(firstLine);
    return count > 0 && count <= dic.size();
}

} // namespace

HunspellDictionary::HunspellDictionary(const DictionaryParams& params)
    : Dictionary(params)
    , m_caseSensitive(params.caseSensitive)
{
    if (isLoadablePair(params)) {
        const QMutexLocker locker(&engineLifetimeMutex);
        try {
            m_hunspell = std::make_unique<Hunspell>(
                QFile::encodeName(params.auxiliaryFilePath).constData(),
                QFile::encodeName(params.dictionaryFilePath).constData());
        } catch (...) {
            m_hunspell.reset();
        }
    }
    if (!m_hunspell) {
        qCritical() << "Can't create Hunspell instance";
        return;
    }
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    const QByteArray name = codecName(encoding);
    if (!name.isEmpty())
        m_codec = QTextCodec::codecForName(name);
    if (!m_codec)
        qCritical().noquote() << QStringLiteral("Unsupported dictionary encoding: encoding - ") +
                                     encoding;
}

HunspellDictionary::~HunspellDictionary()
{
    const QMutexLocker locker(&engineLifetimeMutex);
    m_hunspell.reset();
}

QByteArray HunspellDictionary::codecName(const QString& dictionaryEncoding)
{
    const QString encoding = dictionaryEncoding.toUpper();
    for (const EncodingCodec& entry : kEncodingCodecs) {
        if (encoding == QLatin1String(entry.encoding))
            return QByteArray(entry.codec);
    }
    return QByteArray();
}

bool HunspellDictionary::check(const QString& word)
{
    // One broken language must not accept every word for the others.
    if (!m_hunspell)
        return false;
    QString text = m_caseSensitive ? word : word.toUpper();
    // The Romanian word list spells t and s with a comma below; text typed on
    // older keyboards has the cedilla forms.
    if (params().name == QLatin1String("Romanian")) {
        text.replace(QChar(0x0163), QChar(0x021B));
        text.replace(QChar(0x015F), QChar(0x0219));
    }
    std::string encoded;
    if (!encode(text, &encoded))
        return false;
    return m_hunspell->spell(encoded);
}

QStringList HunspellDictionary::suggest(const QString& word)
{
    std::string encoded;
    if (!m_hunspell || !encode(word, &encoded))
        return {};
    QStringList suggestions;
    for (const std::string& suggestion : m_hunspell->suggest(encoded))
        suggestions.append(m_codec->toUnicode(QByteArray(suggestion.c_str())));
    return suggestions;
}

// A word the dictionary's encoding cannot hold is not in it: encoding it
// anyway would turn its letters into question marks.
bool HunspellDictionary::encode(const QString& text, std::string* encoded) const
{
    if (!m_codec)
        return false;
    const QByteArray bytes = m_codec->fromUnicode(text);
    if (bytes.contains('\0') || m_codec->toUnicode(bytes) != text)
        return false;
    *encoded = bytes.toStdString();
    return true;
}

} // namespace spell_checker_impl
