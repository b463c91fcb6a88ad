/*
 * Keeps the user's own words in a UTF-8 text file, one word to a line, in the application's data
 * folder. The list is read on construction and again before each addition, joined with the words
 * held in memory, and written back whole. Both reading and writing ask filePath() for the
 * location, which also prepares the folder and brings in an older file. Failures are logged and
 * not reported to the caller.
 */
#include "impl/user_dictionary.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace spell_checker_impl {

namespace {

const QString kUserDictionaryFileName = QStringLiteral("user-dict.dic");
const QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Every line as it is, LF or CR LF ended; a last line without an end counts.
QStringList splitUserDictionaryLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // For "ab", CR LF, "cd" the first pass finds the LF at 3, sets next to 4 and steps back
        // over the CR to give "ab"; the second finds no LF and takes "cd" up to the end.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        else if (end > start && bytes.at(end - 1) == '\r')
            --end;
        lines.append(QString::fromUtf8(bytes.constData() + start, end - start));
        start = next;
    }
    return lines;
}

} // namespace

UserDictionary::UserDictionary()
{
    load();
}

bool UserDictionary::contains(const QString& word) const
{
    return m_words.contains(word);
}

void UserDictionary::addWord(const QString& word)
{
    // Words whose save failed stay until a save succeeds.
    const QStringList previous = m_words;
    // Picks up words written to the file since the last read, for example by another session. As
    // this replaces the list, the words held before are added back below.
    load();
    for (const QString& kept : previous) {
        if (!m_words.contains(kept))
            m_words.append(kept);
    }
    if (m_words.contains(word)) {
        qCritical().noquote() << "Word" << word << "alredy is in user dictionary.";
        return;
    }
    // The word must hold no line break, as it would come back from the file as two words.
    m_words.append(word);
    save();
}

QString UserDictionary::filePath()
{
    const QString folder = QStringLiteral("%1/%2").arg(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QStringLiteral("user_dictionaries"));
    if (!QDir(folder).exists()) {
        if (QDir().mkpath(folder)) {
            // The owner's execute right is what allows entering the folder.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        } else {
            qCritical().noquote() << QStringLiteral(
                                         "Cannot create folder for user dictionaries: ") +
                                         folder;
        }
    }
    const QString path = QStringLiteral("%1/%2").arg(folder, kUserDictionaryFileName);
    const QString oldPath = QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
                                .filePath(kUserDictionaryFileName);
    // The file in the home folder is copied only while the new one does not exist, and stays where
    // it is. If the copy fails, the new path is still returned and load() finds no file there.
    if (!QFile::exists(path) && QFile::exists(oldPath)) {
        if (QFile::copy(oldPath, path))
            QFile::setPermissions(path, kOwnerOnlyFile);
        else
            qCritical() << "Cannot copy old dicts to new path";
    }
    return path;
}

// A file that cannot be read leaves the list as it was.
void UserDictionary::load()
{
    const QString path = filePath();
    QFile file(path);
    if (!file.exists()) {
        // A missing file means an empty list, unlike one that exists but cannot be opened.
        m_words.clear();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "Cannot open user dictionary file:" << path
                              << "; error:" << file.errorString();
        return;
    }
    m_words = splitUserDictionaryLines(file.readAll());
}

// Written whole into a new file that replaces the old one only once complete.
void UserDictionary::save()
{
    const QString path = filePath();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical().noquote() << "Cannot create user dictionary file:" << path
                              << "; error:" << file.errorString();
        return;
    }
    // Set before the words are written, so they are at no time in a file with wider access.
    file.setPermissions(kOwnerOnlyFile);
    QByteArray bytes;
    for (const QString& word : std::as_const(m_words))
        bytes += word.toUtf8() + "\r\n";
    file.write(bytes);
    // An earlier failed write also makes the commit fail, so this one check covers both, and the
    // old file then stays as it was.
    if (!file.commit()) {
        qCritical().noquote() << "Cannot create user dictionary file:" << path
                              << "; error:" << file.errorString();
    }
}

} // namespace spell_checker_impl
