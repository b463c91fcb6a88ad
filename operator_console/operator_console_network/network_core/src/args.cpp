#include "args.h"

#include "prime/string_util.h"

#include <QDebug>
#include <QHash>
#include <QPair>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

const QChar kSpace = QLatin1Char(' ');
const QChar kDot = QLatin1Char('.');

// One pass with the characters inline: every argument of every frame asks.
bool needsLengthPrefix(const QString& arg)
{
    return arg.isEmpty() || std::any_of(arg.cbegin(), arg.cend(), [](QChar c) {
               const char16_t u = c.unicode();
               return u == u'.' || u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' ||
                      u == u'\f';
           });
}

qsizetype decimalLength(qsizetype value)
{
    qsizetype digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// As QString::number would write the length, without a string of its own.
void appendDecimal(QString& text, qsizetype value)
{
    char digits[20];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(QLatin1String(digits, written.ptr - digits));
}

} // namespace

void Args::add(const QString& arg)
{
    append(arg);
}

void Args::addInt64(qint64 value)
{
    append(QString::number(value));
}

void Args::addArgs(const Args& args)
{
    append(args.toArgsString());
}

void Args::append(const QString& arg)
{
    // Room for a frame's arguments at once, not a new list at every few.
    if (m_args.capacity() == 0)
        m_args.reserve(16);
    m_args.append(arg);
}

const QString* Args::argAt(int index) const
{
    if (index < 0 || index >= m_args.size())
        return nullptr;
    return &m_args.at(index);
}

QString Args::owned(const QString& arg) const
{
    if (m_source.isNull())
        return arg;
    return QString(arg.constData(), arg.size());
}

bool Args::getString(int index, QString* value) const
{
    const QString* arg = argAt(index);
    if (!arg)
        return false;
    *value = owned(*arg);
    return true;
}

bool Args::getInt(int index, int* value) const
{
    const QString* arg = argAt(index);
    return arg && StringUtil::parseInt32(*arg, *value, 10);
}

bool Args::getInt64(int index, qint64* value) const
{
    const QString* arg = argAt(index);
    return arg && StringUtil::parseInt64(*arg, *value, 10);
}

bool Args::getBool(int index, bool* value) const
{
    int number = 0;
    if (!getInt(index, &number))
        return false;
    *value = number != 0;
    return true;
}

bool Args::getFloat(int index, float* value) const
{
    const QString* arg = argAt(index);
    return arg && StringUtil::parseFloat(*arg, *value);
}

bool Args::getInt64List(int index, QList<qint64>* value) const
{
    const QString* arg = argAt(index);
    return arg && StringUtil::parseNumberList(*arg, *value, 10);
}

bool Args::getSerialMap(int index, SerialMap<QString, QString>* map) const
{
    int count = 0;
    if (!getInt(index, &count)) {
        qCritical().noquote() << "Invalid args:" << toString();
        return false;
    }
    SerialMap<QString, QString> result;
    if (count > 0) {
        // The count comes from the server: check it against what is there
        // before reading, in 64 bits so that a huge count cannot overflow.
        if (qint64(index) + 2 * qint64(count) >= m_args.size()) {
            qCritical().noquote() << "Invalid args:" << toString();
            return false;
        }
        // Keys are found through a hash: the server chooses the count and the
        // keys, and a linear search per pair would make a long map quadratic.
        QList<QPair<QString, QString>> pairs;
        QHash<QString, qsizetype> positions;
        pairs.reserve(count);
        positions.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QString& key = m_args.at(index + 1 + 2 * i);
            const QString& value = m_args.at(index + 2 + 2 * i);
            const auto found = positions.constFind(key);
            if (found != positions.constEnd()) {
                pairs[found.value()].second = value;
            } else {
                positions.insert(key, pairs.size());
                pairs.append(qMakePair(key, value));
            }
        }
        for (const auto& pair : std::as_const(pairs))
            result.append(owned(pair.first), owned(pair.second));
    }
    *map = result;
    return true;
}

QString Args::toArgsString() const
{
    // Measured first and written once: growing the text argument by argument,
    // with a string per length prefix, cost more than building the frame around it.
    // An empty list gives a null text, as it always has.
    if (m_args.isEmpty())
        return QString();
    QVarLengthArray<qsizetype, 32> prefixes;
    qsizetype length = m_args.size() - 1;
    for (const QString& arg : m_args) {
        const qsizetype prefix = needsLengthPrefix(arg) ? decimalLength(arg.size()) + 2 : 0;
        prefixes.append(prefix);
        length += prefix + arg.size();
    }
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        if (i > 0)
            text += kSpace;
        const QString& arg = m_args.at(i);
        if (prefixes.at(i) > 0) {
            text += kDot;
            appendDecimal(text, arg.size());
            text += kDot;
        }
        text += arg;
    }
    return text;
}

bool Args::loadFromArgsString(const QString& argsString)
{
    // Tokens are cut out whole: every server event passes through here, and
    // growing each token one character at a time cost more than the event.
    QStringList args;
    // Enough for the events with most arguments, so the list rarely grows.
    args.reserve(16);
    // Shared, not copied; a text that does not own its characters is copied
    // once, since the arguments must stay valid as long as this list.
    QString source = argsString;
    if (!source.data_ptr().isMutable() && !source.isEmpty())
        source = QString(argsString.constData(), argsString.size());
    const QStringView text(source);
    const qsizetype end = text.size();
    qsizetype pos = 0;
    while (pos < end) {
        const QChar c = text.at(pos);
        if (c == kSpace) {
            ++pos;
        } else if (c == kDot) {
            const qsizetype digitsStart = pos + 1;
            const qsizetype secondDot = text.indexOf(kDot, digitsStart);
            if (secondDot < 0) {
                qCritical() << "Missing trailing dot in length prefix of commandString:"
                            << argsString;
                return false;
            }
            const QStringView digits = text.mid(digitsStart, secondDot - digitsStart);
            int length = 0;
            if (!StringUtil::parseInt32(digits, length, 10)) {
                qCritical().nospace() << "Cannot parse string as int32: " << digits.toString()
                                      << "; commandString: " << argsString;
                return false;
            }
            // The writer never sends one; taking it would move the cursor backwards.
            if (length < 0) {
                qCritical() << "Negative length in length prefix of commandString:" << argsString;
                return false;
            }
            // A length past the end takes what is left.
            const qsizetype argStart = secondDot + 1;
            const qsizetype argLength = std::min<qsizetype>(length, end - argStart);
            args.append(QString::fromRawData(text.data() + argStart, argLength));
            pos = argStart + argLength;
        } else {
            const qsizetype start = pos;
            while (pos < end && text.at(pos) != kSpace && text.at(pos) != kDot)
                ++pos;
            args.append(QString::fromRawData(text.data() + start, pos - start));
        }
    }
    m_args = std::move(args);
    m_source = std::move(source);
    return true;
}

QString Args::toString() const
{
    return QStringLiteral("Args[") + m_args.join(QStringLiteral(", ")) + QLatin1Char(']');
}
