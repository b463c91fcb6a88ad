#pragma once

#include "impl/dictionary_files.h"
#include "impl/dictionary_params.h"
#include "impl/dictionary_pool.h"
#include "impl/spell_checker_config.h"
#include "impl/user_dictionary.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

namespace spell_checker_impl {

// The working state of one profile's spell checker, built from one snapshot
// of its settings: judges words and offers corrections through the shared
// dictionary pool, which loads the chosen languages on first use.
class SpellCheckerSession : public QObject
{
    Q_OBJECT

public:
    // Reads the user dictionary and lists the chosen languages' folders; loads
    // nothing yet.
    SpellCheckerSession(const SpellCheckerConfig& config, QObject* parent = nullptr,
                        DictionaryPool* pool = DictionaryPool::instance(),
                        const QString& dictionariesDir = dictionariesDirPath());
    // Clears the pool for every profile.
    ~SpellCheckerSession() override;

    bool isWordCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // Correct from now on, exactly as written, while the session lives.
    void ignoreWord(const QString& word);

    UserDictionary& userDictionary() { return m_userDictionary; }
    const QList<DictionaryParams>& dictionaries() const { return m_dictionaries; }

    // The suggestions at most maxDistance edits away (all for a negative
    // one), nearest first, ties in list order; at most maxCount.
    static QStringList mergeSuggestions(const QString& word, const QList<QStringList>& lists,
                                        int maxCount, int maxDistance);

signals:
    // A dictionary arrived or the pool was cleared: check the text again.
    void configured();

private:
    bool isInDictionaries(const QString& word) const;

    const SpellCheckerConfig m_config;
    UserDictionary m_userDictionary;
    QHash<QString, int> m_ignoredWords;
    QList<DictionaryParams> m_dictionaries;
    DictionaryPool* const m_pool;
};

} // namespace spell_checker_impl
