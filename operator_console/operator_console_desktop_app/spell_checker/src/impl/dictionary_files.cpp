/*
 * Finds the installed dictionaries by scanning a directory with one folder per language. File
 * extensions decide which file is the dictionary, which is the auxiliary one, and which engine
 * reads them; the files are not opened.
 */
#include "impl/dictionary_files.h"

#include "prime/standard_dirs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace spell_checker_impl {

QString dictionariesDirPath()
{
    return StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/lex");
}

QList<DictionaryInfo> findDictionaries(const QString& directory)
{
    QList<DictionaryInfo> found;
    const QDir dir(directory);
    // A missing directory is not fatal: the caller gets an empty list and the log a warning.
    if (!dir.exists()) {
        qWarning().noquote() << QStringLiteral("Dictionary directory not exsists: dir path: ") +
                                    directory;
        return found;
    }
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : folders) {
        const QDir language(folder.absoluteFilePath());
        if (!language.exists()) {
            qCritical().noquote() << "Directory does not exist:" << folder.absoluteFilePath();
            break;
        }
        QString dictionaryFilePath;
        QString auxiliaryFilePath;
        const QFileInfoList files =
            language.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            // Lower case is for matching only, so "EN.DIC" is found while the stored path keeps
            // its spelling.
            const QString name = file.fileName().toLower();
            if (name.endsWith(QLatin1String(".clx")) || name.endsWith(QLatin1String(".dic")))
                dictionaryFilePath = file.absoluteFilePath();
            else if (name.endsWith(QLatin1String(".tlx")) || name.endsWith(QLatin1String(".aff")))
                auxiliaryFilePath = file.absoluteFilePath();
        }
        // Follows the file that won above: with "a.dic" and "b.clx" the later "b.clx" is kept and
        // the type is ClosedEngine. A folder with neither still gets an entry, with an empty path
        // and type Hunspell.
        const DictionaryType type =
            dictionaryFilePath.endsWith(QLatin1String(".clx"), Qt::CaseInsensitive)
                ? DictionaryType::ClosedEngine
                : DictionaryType::Hunspell;
        found.append(
            DictionaryInfo(folder.fileName(), dictionaryFilePath, auxiliaryFilePath, type));
    }
    return found;
}

} // namespace spell_checker_impl
