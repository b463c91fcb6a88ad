#pragma once

#include <QStringList>

namespace spell_checker_impl {

// The words the operator added, correct in every language: one shared UTF-8
// file, one word per line. Each session holds its own copy of the list.
class UserDictionary
{
public:
    // Reads the file.
    UserDictionary();

    // Letter case counts.
    bool contains(const QString& word) const;
    // Reads the file again, so words other profiles added stay, appends the
    // word when it is missing and writes the whole file. A failed write keeps
    // the word in the list for this session.
    void addWord(const QString& word);

    const QStringList& words() const { return m_words; }

    // The file under the application's data folder, its folder made (0700)
    // and a file of the old place in the home folder copied in once.
    static QString filePath();

    void load();
    void save();

private:
    QStringList m_words;
};

} // namespace spell_checker_impl
