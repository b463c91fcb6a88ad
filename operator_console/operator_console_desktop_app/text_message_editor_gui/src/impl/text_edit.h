#pragma once

#include "text_message_editor_state.h"

#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTextEdit>

class HrefToken;
class QTimer;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;
struct Emoticon;

namespace text_message_editor_gui_impl {

class SpellCheckHighlighter;
class UndoStack;

// The editor's text field: plain text with inline emoticons, its own undo
// history in place of the document's, the Enter key sending or breaking the
// line by the configured mode, the typing status, and pasted or dropped files
// and images handed on instead of inserted. It grows from one to eleven lines.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    // The view configuration is not owned and must outlive the text edit.
    TextEdit(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    ~TextEdit() override;

    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
    TextMessageEditorSpellChecker* spellChecker() const;
    SpellCheckHighlighter* spellCheckHighlighter() const { return m_spellCheckHighlighter; }
    // Not owned; null for none.
    void setCompleter(TextCompleter* completer);
    // The spell-check token of the word under a point of the viewport; null
    // without a spell checker or where no character lies exactly there.
    HrefToken wordTokenAt(const QPoint& pos) const;
    bool isTypingActive() const { return m_isTypingActive; }
    TextMessageEditorViewConfig* viewConfig() const { return m_viewConfig; }

    bool isEmpty() const;
    void cut();
    void copy();
    bool hasSelection() const;
    QString selectedText() const;
    QString messageText() const;
    void setText(const QString& text);
    void insertText(const QString& text);
    void commitInput();
    void clear();
    void redo();
    void undo();
    bool isRedoAvailable() const;
    bool isUndoAvailable() const;
    void insertEmoticon(const Emoticon* emoticon);
    void setDefaultFontUsed(bool used);
    TextMessageEditorState saveState() const;
    void restoreState(const TextMessageEditorState& state);

    // The selection as it is sent: emoticons as their codes, paragraphs joined
    // by "\n"; empty without a selection.
    QString exportText(const QTextCursor& cursor) const;

    UndoStack* undoStack() const { return m_undoStack; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Files win over text, and text over images; files and images are sent,
    // not inserted. Pastes, drops and the editor's actions come through here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

    static constexpr int MaxVisibleLineCount = 11;
    static constexpr int TypingTimeoutMs = 1000;
    // Per dropped or pasted file or folder.
    static constexpr int MaxDroppedFilesPerUrl = 50;

signals:
    void sendOrUpdateMessage(QString messageText);
    void sendFiles(QStringList filePathNames);
    void sendImage(QImage image);
    bool editLastTextMessageRequested();
    void cancelTextMessageEditingRequested();
    void typingStatusChanged(bool isTypingActive);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    enum class ContentOperation
    {
        Clear,
        SetText,
        RestoreState,
    };

    void onViewConfigUpdated();
    // The bar takes the mouse over its width: the text keeps a strip that
    // wide free on the bar's side, bar or not, so the bar's coming never
    // lays the text out again.
    void keepTextClearOfTheBar();
    void onCursorPositionChanged();
    void onCompleterComplete(int startPos, const QString& completedText);
    QTextCursor exactCursorAt(const QPoint& pos) const;
    void onDocumentContentsChanged(int position, int charsRemoved, int charsAdded);
    void onDocumentSizeChanged(const QSizeF& size);
    void onTypingTimeout();
    void connectDocumentLayout();
    void applyFont();
    void applyLayoutDirection();
    void stopTypingStatus();
    void ensureCursorLineVisible();
    void replaceContent(ContentOperation operation, const QString& text,
                        const TextMessageEditorState& state);
    void restoreStateData(const TextMessageEditorState& state);
    void insertAsOneStep(const QString& text);
    bool isComposing() const;
    // Plain text or markup, which arrives as its plain text.
    static bool hasInsertableText(const QMimeData* source);
    static QString insertableText(const QMimeData* source);

    TextMessageEditorViewConfig* m_viewConfig;
    SpellCheckHighlighter* m_spellCheckHighlighter = nullptr;
    QPointer<TextCompleter> m_completer;
    UndoStack* m_undoStack;
    QTimer* m_typingTimer;
    QSizeF m_documentSize{-1, -1};
    int m_lineCount = 1;
    bool m_isTypingActive = false;
    bool m_isUndoRecordingEnabled = true;
    bool m_isDefaultFontUsed = false;
    // While the middle button pastes the X11 selection.
    bool m_isSelectionPaste = false;
};

} // namespace text_message_editor_gui_impl
