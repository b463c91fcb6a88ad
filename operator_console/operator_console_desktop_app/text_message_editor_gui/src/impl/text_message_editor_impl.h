/*
 * Implements the abstract TextMessageEditor interface on top of one inner text edit. Most
 * overrides are plain forwards, while the size hints, event() and resizeEvent() keep the frame and
 * the text edit in step.
 */
#pragma once

#include "text_message_editor.h"

namespace text_message_editor_gui_impl {

// A forward declaration is enough for the pointer member and keeps the text edit's header out of
// this one.
class TextEdit;

// The editor's frame: holds the text edit, takes its height from it and
// hands every operation on to it.
class TextMessageEditorImpl : public TextMessageEditor
{
    Q_OBJECT

public:
    TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    ~TextMessageEditorImpl() override;

    // Gives access to the inner widget; the frame still owns it, so callers must not delete it.
    TextEdit* textEdit() const { return m_textEdit; }

    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) override;
    bool isEmpty() const override;
    void cut() override;
    void copy() override;
    bool hasSelection() const override;
    QString selectedText() const override;
    QString messageText() const override;
    void setText(const QString& text) override;
    void insertText(const QString& text) override;
    void commitInput() override;
    void clear() override;
    void redo() override;
    void undo() override;
    bool isRedoAvailable() const override;
    bool isUndoAvailable() const override;
    void insertEmoticon(const Emoticon* emoticon) override;
    void setPlaceholderText(const QString& text) override;
    void setDefaultFontUsed(bool used) override;
    TextMessageEditorState saveState() const override;
    void restoreState(TextMessageEditorState state) override;
    void setCompleter(TextCompleter* completer) override;
    // Returns null for a kind outside 0 to 5.
    QAction* createAction(int kind, QObject* parent) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Set once in the constructor and a child of this widget, so the methods use it without a null
    // check.
    TextEdit* m_textEdit;
};

} // namespace text_message_editor_gui_impl
