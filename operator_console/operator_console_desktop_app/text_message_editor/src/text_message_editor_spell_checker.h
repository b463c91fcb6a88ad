#pragma once

#include "html_util/href_token.h"

#include <QList>
#include <QObject>
#include <QStringList>

// The spelling operations the message editor uses: its highlighter, its
// context menu and its actions.
class TextMessageEditorSpellChecker : public QObject
{
    Q_OBJECT

public:
    explicit TextMessageEditorSpellChecker(QObject* parent);
    ~TextMessageEditorSpellChecker() override;

    virtual bool isEnabled() const = 0;
    virtual bool isWordCorrect(const QString& word) const = 0;
    virtual QStringList suggestions(const QString& word) const = 0;
    virtual void addWordToUserDictionary(const QString& word) = 0;
    // The words, links and e-mail addresses of the text, in order; a word is
    // of type None.
    virtual QList<HrefToken> wordTokens(const QString& text) const = 0;
    // The first token that holds position, both of its ends included (so the
    // place just after a word still finds it); null when none does.
    virtual HrefToken wordTokenAt(const QString& text, int position) const;
    // Opens the options on the spelling page.
    virtual void showOptionsWidget() = 0;
    virtual void ignoreWord(const QString& word) = 0;
    virtual bool isWordSeparator(QChar character) const = 0;

signals:
    // The settings or dictionaries changed: check the text again.
    void configured();
};
