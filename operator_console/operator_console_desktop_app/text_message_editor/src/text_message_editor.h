#pragma once

#include "text_message_editor_state.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

class QAction;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;
struct Emoticon;

// The message editor: plain text with inline emoticons, sent with the key of
// the configured Enter-key mode. It knows nothing of profiles or settings; it
// reads them through its view configuration and checks spelling through the
// spell checker it is handed.
class TextMessageEditor : public QFrame
{
    Q_OBJECT

public:
    explicit TextMessageEditor(QWidget* parent);
    ~TextMessageEditor() override;

    // The view configuration is not owned and must outlive the editor. Defined
    // by the editor's implementation module, which a program links.
    static TextMessageEditor* create(TextMessageEditorViewConfig* viewConfig, QWidget* parent);

    // Not owned; null for none.
    virtual void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) = 0;
    // No content and no pending input-method text.
    virtual bool isEmpty() const = 0;
    virtual void cut() = 0;
    // The selection with emoticons as text.
    virtual void copy() = 0;
    virtual bool hasSelection() const = 0;
    virtual QString selectedText() const = 0;
    // The whole text to send, emoticons as text, pending input-method text included.
    virtual QString messageText() const = 0;
    // Replaces the content; the undo history starts empty.
    virtual void setText(const QString& text) = 0;
    // At the cursor, over the selection, as one undo step.
    virtual void insertText(const QString& text) = 0;
    // Commits a pending input-method composition and hides the completer.
    virtual void commitInput() = 0;
    // Empties the editor and its undo history.
    virtual void clear() = 0;
    virtual void redo() = 0;
    virtual void undo() = 0;
    virtual bool isRedoAvailable() const = 0;
    virtual bool isUndoAvailable() const = 0;
    virtual void insertEmoticon(const Emoticon* emoticon) = 0;
    virtual void setPlaceholderText(const QString& text) = 0;
    // Shows the view configuration's default font instead of its font.
    virtual void setDefaultFontUsed(bool used) = 0;
    virtual TextMessageEditorState saveState() const = 0;
    // A null state empties the editor.
    virtual void restoreState(TextMessageEditorState state) = 0;
    // Not owned; null for none.
    virtual void setCompleter(TextCompleter* completer) = 0;
    // A new action owned by parent: 0 cut, 1 copy, 2 paste, 3 undo, 4 redo,
    // 5 select all; null for any other kind.
    virtual QAction* createAction(int kind, QObject* parent) = 0;

signals:
    void sendOrUpdateMessage(QString messageText);
    void sendFiles(QStringList filePathNames);
    void sendImage(QImage image);
    // Up in an empty editor: whether a receiver started editing the last
    // message (false without a receiver).
    bool editLastTextMessageRequested();
    void cancelTextMessageEditingRequested();
    void typingStatusChanged(bool isTypingActive);
    void textChanged();
    void selectionChanged();
    // Of the editor's own undo history.
    void redoAvailable(bool isRedoAvailable);
    void undoAvailable(bool isUndoAvailable);
};
