/*
 * Puts connection ids together from stored and random parts. The random letters come from hashing
 * fresh UUIDs and mapping each digest byte to a letter, both for instance ids and for the part
 * that is drawn anew at each call.
 */
#include "impl/connection_id_generator.h"

#include "network_needs.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QUuid>

namespace network_core_impl {

namespace {

const int kIdLetterCount = 8;
const QChar kSeparator = QLatin1Char('_');

} // namespace

QString ConnectionIdGenerator::generateConnectionId(NetworkNeeds* needs,
                                                    const QString& networkInstanceId)
{
    QString id = needs->applicationVersion().toShortString();
    id += kSeparator;
    if (networkInstanceId.isEmpty()) {
        qCritical() << "BUG: Empty networkInstanceId";
        id += randomLetters(kIdLetterCount);
    } else {
        id += networkInstanceId;
    }
    id += kSeparator + randomLetters(kIdLetterCount) + kSeparator;
    id += needs->applicationTargetPlatformId().toUpper().replace(QLatin1Char('-'), kSeparator);
    return id;
}

QString ConnectionIdGenerator::generateNetworkInstanceId()
{
    return randomLetters(kIdLetterCount);
}

QString ConnectionIdGenerator::randomLetters(int count)
{
    if (count <= 0)
        return QString();
    QByteArray bytes;
    // An MD5 digest adds 16 bytes, so 8 letters take one pass and 20 would take two.
    while (bytes.size() < count) {
        const QByteArray uuidText = QUuid::createUuid().toString(QUuid::WithBraces).toLatin1();
        bytes += QCryptographicHash::hash(uuidText, QCryptographicHash::Md5);
    }
    QString letters;
    letters.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Byte 0x41 is 65, and 65 % 26 = 13 gives 'N'. Byte 0xFF widens with its sign to
        // 4294967295, which leaves 21 and gives 'V'.
        const quint32 value = quint32(qint32(qint8(bytes.at(i))));
        letters += QChar(u'A' + value % 26);
    }
    return letters;
}

} // namespace network_core_impl
