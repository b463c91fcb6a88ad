#pragma once

#include "impl/dictionary.h"

#include <memory>

class Hunspell;
class QTextCodec;

namespace spell_checker_impl {

// A Hunspell ".dic"/".aff" pair. Without an engine (a file missing or not a
// word list), or with an encoding it cannot convert, it refuses every word
// and suggests nothing.
class HunspellDictionary : public Dictionary
{
public:
    explicit HunspellDictionary(const DictionaryParams& params);
    ~HunspellDictionary() override;

    bool check(const QString& word) override;
    QStringList suggest(const QString& word) override;

    // The text codec's name for Hunspell's name of a dictionary encoding
    // (letter case ignored); empty for an encoding outside the table.
    static QByteArray codecName(const QString& dictionaryEncoding);

private:
    bool encode(const QString& text, std::string* encoded) const;

    std::unique_ptr<Hunspell> m_hunspell;
    const QTextCodec* m_codec = nullptr;
    const bool m_caseSensitive;
};

} // namespace spell_checker_impl
