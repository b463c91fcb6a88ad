/*
 * Stands in for the spell checker and the word completer with answers a test sets through public
 * fields. The checker splits text into typed tokens and looks words up in a small set, which
 * adding a word extends. The completer writes down the calls it gets and changes its shown state
 * only on cancel().
 */
#pragma once

#include "html_util/href_token.h"
#include "text_completer.h"
#include "text_message_editor_spell_checker.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// Words are runs without blanks; "://" or a leading "www." make a link, "@"
// an e-mail address. Known words are correct.
class FakeSpellChecker : public TextMessageEditorSpellChecker
{
public:
    FakeSpellChecker()
        : TextMessageEditorSpellChecker(nullptr)
    {}

    bool isEnabled() const override { return enabled; }
    // The lookup is exact and case-sensitive: "Hello" is correct, "hello" is not.
    bool isWordCorrect(const QString& word) const override { return known.contains(word); }
    QStringList suggestions(const QString& word) const override { return suggested.value(word); }
    void addWordToUserDictionary(const QString& word) override { known.insert(word); }
    QList<HrefToken> wordTokens(const QString& text) const override
    {
        ++tokenRuns;
        QList<HrefToken> tokens;
        // U+FFFC, the object character, ends a word just as a blank does, so an emoticon object is
        // never part of a token.
        static const QRegularExpression run(QStringLiteral("[^\\s\\x{FFFC}]+"));
        for (const QRegularExpressionMatch& match : run.globalMatch(text)) {
            const QString word = match.captured();
            HrefTokenType type = HrefTokenType::None;
            if (word.contains(QLatin1String("://")))
                type = HrefTokenType::Url;
            else if (word.startsWith(QLatin1String("www.")))
                type = HrefTokenType::WwwUrl;
            else if (word.contains(u'@'))
                type = HrefTokenType::Email;
            tokens.append(HrefToken(type, word, int(match.capturedStart())));
        }
        return tokens;
    }
    void showOptionsWidget() override {}
    void ignoreWord(const QString&) override {}
    bool isWordSeparator(QChar character) const override { return character.isSpace(); }

    bool enabled = true;
    QSet<QString> known{"Hello", "the", "lamp", "ships", "today", "a", "brass"};
    QMap<QString, QStringList> suggested{{"lmap", {"lamp", "limp"}}};
    // Counts the calls of wordTokens(); mutable because that method is const.
    mutable int tokenRuns = 0;
};

// Records what the editor asks; shows its list while told to.
class FakeCompleter : public TextCompleter
{
public:
    void updateForCursor(QWidget*, const QRect&, QTextDocument*, int cursorPosition) override
    {
        lastCursorPosition = cursorPosition;
    }
    bool isPopupShown() const override { return popupShown; }
    // Only noted: complete() is not emitted and the list stays shown, so a test that needs either
    // does it itself.
    void acceptSelection() override { calls.append("accept"); }
    void selectNext() override { calls.append("next"); }
    void selectPrevious() override { calls.append("previous"); }
    void cancel() override
    {
        calls.append("cancel");
        popupShown = false;
    }

    bool popupShown = false;
    // Stays -1 until the editor first reports a cursor position.
    int lastCursorPosition = -1;
    QStringList calls;
};
