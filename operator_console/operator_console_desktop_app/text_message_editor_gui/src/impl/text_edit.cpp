/*
 * Turns keys, input method events, pastes, drops and calls from the program into changes of one
 * document, whose change reports come back to onDocumentContentsChanged(), where they feed the
 * undo stack and the typing status. While the stack itself applies an undo, a redo or an input
 * method event, m_isUndoRecordingEnabled is off, so its own changes are not recorded as new steps.
 * A running composition is known to the stack but not to the document, so insertions and
 * replacements commit it first, and reading the message adds it. Replacing the whole content
 * blocks the signals and announces the final state once.
 */
#include "impl/text_edit.h"

#include "emoticon.h"
#include "emoticon_text_util.h"
#include "graphics/dpi_info.h"
#include "html_util/href_token.h"
#include "impl/context_menu.h"
#include "impl/cursor_util.h"
#include "impl/enter_key_action.h"
#include "impl/local_files.h"
#include "impl/spell_check_highlighter.h"
#include "impl/text_message_editor_state_data.h"
#include "impl/undo_stack.h"
#include "mscroll/m_scroll_bar.h"
#include "text_completer.h"
#include "text_message_editor_spell_checker.h"
#include "text_message_editor_view_config.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace text_message_editor_gui_impl {

namespace {

// Pasted markup is read for its text only: a style sheet or picture it names
// is never fetched (the plain document would read local files, even devices).
class TextOnlyDocument final : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

TextEdit::TextEdit(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
    : QTextEdit(parent)
    , m_viewConfig(viewConfig)
    , m_undoStack(new UndoStack(this, viewConfig))
    , m_typingTimer(new QTimer(this))
{
    setFrameStyle(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    // The bar lies over the viewport, which keeps its width: each time the
    // range changed, the whole text was laid out twice. The range is set
    // before the area lays its children out, so the margins are in time.
    verticalScrollBar()->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { setViewportMargins(MScrollBar::overlayMargins(this)); });
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    setAcceptRichText(false);
    // The undo stack keeps the history; the document's own would undo the
    // emoticon substitutions one by one.
    setUndoRedoEnabled(false);

    connect(m_viewConfig, &TextMessageEditorViewConfig::updated, this,
            &TextEdit::onViewConfigUpdated);
    connect(document(), &QTextDocument::contentsChange, this, &TextEdit::onDocumentContentsChanged);
    connect(document(), &QTextDocument::documentLayoutChanged, this,
            &TextEdit::connectDocumentLayout);
    connect(m_undoStack, &UndoStack::redoAvailable, this, &TextEdit::redoAvailable);
    connect(m_undoStack, &UndoStack::undoAvailable, this, &TextEdit::undoAvailable);
    connect(this, &TextEdit::cursorPositionChanged, this, &TextEdit::onCursorPositionChanged);
    connectDocumentLayout();
    // The layout's signal comes only with the next change, so the first count is made by hand. The
    // stored height starts at -1, which keeps this call from being dismissed as an unchanged
    // height.
    onDocumentSizeChanged(document()->size());

    applyFont();
    applyLayoutDirection();
    EmoticonTextUtil::registerTextObject(document(), this);

    m_typingTimer->setSingleShot(true);
    m_typingTimer->setInterval(TypingTimeoutMs);
    connect(m_typingTimer, &QTimer::timeout, this, &TextEdit::onTypingTimeout);

    // After the connections above, so a change reaches the typing status first.
    m_spellCheckHighlighter = new SpellCheckHighlighter(this);
}

TextEdit::~TextEdit()
{
    if (m_completer)
        m_completer->cancel();
    // The document and the stack go with the base classes, after this part
    // of the object: nothing of theirs may reach it then.
    m_undoStack->disconnect(this);
    document()->disconnect(this);
    if (QAbstractTextDocumentLayout* layout = document()->documentLayout())
        layout->disconnect(this);
    m_typingTimer->stop();
}

void TextEdit::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_spellCheckHighlighter->setSpellChecker(spellChecker);
}

TextMessageEditorSpellChecker* TextEdit::spellChecker() const
{
    return m_spellCheckHighlighter->spellChecker();
}

void TextEdit::setCompleter(TextCompleter* completer)
{
    // Removes only the old completer's connections to this editor. As it comes before the new
    // connection, setting the same completer again does not make one completion arrive twice.
    if (m_completer)
        m_completer->disconnect(this);
    m_completer = completer;
    if (completer)
        connect(completer, &TextCompleter::complete, this, &TextEdit::onCompleterComplete);
}

void TextEdit::onCursorPositionChanged()
{
    if (!m_completer)
        return;
    // textCursor() returns a copy, so collapsing it to the start of the selection gives the
    // completer one position to work with and leaves the visible selection as it is.
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    m_completer->updateForCursor(this, cursorRect(cursor), document(), cursor.position());
    // The completer's list may have taken it.
    setFocus(Qt::OtherFocusReason);
}

void TextEdit::onCompleterComplete(int startPos, const QString& completedText)
{
    QTextCursor cursor = textCursor();
    // The completion replaces everything from startPos to the end of the selection: with "hel"
    // typed and the cursor at 3, a start of 0 selects all three characters and "hello" takes their
    // place. characterCount() includes the closing paragraph separator, so the last valid position
    // is one less, 0 in an empty document.
    cursor.setPosition(cursor.selectionEnd());
    cursor.setPosition(qBound(0, startPos, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    cursor.insertText(completedText);
    setTextCursor(cursor);
}

QTextCursor TextEdit::exactCursorAt(const QPoint& pos) const
{
    // The layout wants document coordinates, so the scroll offsets are added to the viewport
    // point. Right to left, the horizontal bar counts from the other end: a value of 0 with a
    // maximum of 40 is an offset of 40.
    const QScrollBar* horizontal = horizontalScrollBar();
    const int dx =
        isRightToLeft() ? horizontal->maximum() - horizontal->value() : horizontal->value();
    const QPointF point(pos.x() + dx, pos.y() + verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(point, Qt::ExactHit);
    if (position < 0)
        return QTextCursor();
    QTextCursor cursor(document());
    cursor.setPosition(position);
    return cursor;
}

HrefToken TextEdit::wordTokenAt(const QPoint& pos) const
{
    TextMessageEditorSpellChecker* checker = spellChecker();
    if (!checker)
        return HrefToken();
    QTextCursor cursor = exactCursorAt(pos);
    if (cursor.isNull())
        return HrefToken();
    const int position = cursor.position();
    CursorUtil::expandToWordBounds(
        cursor, CursorUtil::MoveStartToWordStart | CursorUtil::MoveEndToWordEnd |
                    CursorUtil::ParagraphIsBound | CursorUtil::ObjectIsDelimiter);
    if (!cursor.hasSelection())
        return HrefToken();
    // The checker sees only the chunk around the point and counts from its start. For a chunk
    // starting at 10 and a hit at 13 it is asked about 3, and a token it finds at 0 is returned as
    // 10. The paragraph separator is replaced by a single character, so these offsets stay true.
    const int chunkStart = cursor.selectionStart();
    const QString chunk = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    const HrefToken token = checker->wordTokenAt(chunk, position - chunkStart);
    if (token.isNull())
        return HrefToken();
    return HrefToken(token.type(), token.text(), token.position() + chunkStart);
}

bool TextEdit::isComposing() const
{
    return m_undoStack->isComposing();
}

bool TextEdit::isEmpty() const
{
    // Pending composition text counts as content although the document lacks it. Otherwise the Up
    // key would ask to edit the last message, and the typing status would stop, in the middle of
    // composing a first word.
    return document()->isEmpty() && !(isComposing() && !m_undoStack->inputMethodText().isEmpty());
}

void TextEdit::cut()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    copy();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TextEdit::copy()
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    QGuiApplication::clipboard()->setText(exportText(cursor));
}

bool TextEdit::hasSelection() const
{
    return textCursor().hasSelection();
}

QString TextEdit::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? exportText(cursor) : QString();
}

QString TextEdit::exportText(const QTextCursor& cursor) const
{
    return m_viewConfig->isSymbolicEmoticonsUsed() ? EmoticonTextUtil::toSymbolicText(cursor)
                                                   : EmoticonTextUtil::toPlainText(cursor);
}

QString TextEdit::messageText() const
{
    if (!isComposing()) {
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        return exportText(all);
    }
    // The pending text is drawn by the layout, not held by the document.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    QTextCursor cursor(copy.get());
    // The pending text goes into the clone where the composition began: "ab" with a start of 1 and
    // "x" pending reads "axb". Working on the clone keeps this const call from touching the real
    // document, its history or the typing status.
    cursor.setPosition(qBound(0, m_undoStack->compositionStart(), copy->characterCount() - 1));
    cursor.insertText(m_undoStack->inputMethodText());
    cursor.select(QTextCursor::Document);
    return exportText(cursor);
}

void TextEdit::setText(const QString& text)
{
    replaceContent(ContentOperation::SetText, text, TextMessageEditorState());
}

void TextEdit::clear()
{
    replaceContent(ContentOperation::Clear, QString(), TextMessageEditorState());
}

void TextEdit::restoreState(const TextMessageEditorState& state)
{
    replaceContent(ContentOperation::RestoreState, QString(), state);
}

// The order matters here. Pending input is committed before the clearing, because text committed
// later would land in the new content. The stack is reset or restored before recording is switched
// on again, so that a text set afterwards is recorded against an empty history. The earlier state
// of signal blocking is put back at the end, so a caller that had blocked the signals itself still
// receives none.
void TextEdit::replaceContent(ContentOperation operation, const QString& text,
                              const TextMessageEditorState& state)
{
    const bool hadSelection = textCursor().hasSelection();
    const bool wasTypingActive = m_isTypingActive;
    const bool wasBlocked = blockSignals(true);
    m_isUndoRecordingEnabled = false;
    commitInput();
    QTextEdit::clear();
    // The clearing brings back the root frame's default margins, so the strip for the scroll bar
    // is set again before the new content is laid out.
    keepTextClearOfTheBar();
    stopTypingStatus();
    if (operation == ContentOperation::RestoreState)
        restoreStateData(state);
    else
        m_undoStack->reset();
    m_isUndoRecordingEnabled = true;
    if (operation == ContentOperation::SetText && !text.isEmpty()) {
        // Recorded like any change, so codes become emoticons; loading is
        // no step to undo, though. The cursor ends after the text.
        QTextCursor cursor(document());
        cursor.insertText(text);
        setTextCursor(cursor);
        ensureCursorLineVisible();
        m_undoStack->clearHistory();
    }
    blockSignals(wasBlocked);
    // Ends a typing status the new content switched on unannounced, or one
    // that was on before and was stopped while the signals were blocked.
    m_isTypingActive = m_isTypingActive || wasTypingActive;
    stopTypingStatus();
    // The new content was highlighted as if typed, sparing the word at the
    // cursor, and no pause will come to check it.
    if (!document()->isEmpty())
        m_spellCheckHighlighter->recheck();

    if (operation == ContentOperation::RestoreState) {
        // A restored state can bring a selection of its own, so the new one counts here as well as
        // the old. The other operations end with a bare cursor.
        if (hadSelection || textCursor().hasSelection())
            emit selectionChanged();
        emit textChanged();
        emit undoAvailable(isUndoAvailable());
        emit redoAvailable(isRedoAvailable());
    } else {
        if (hadSelection)
            emit selectionChanged();
        emit textChanged();
        emit redoAvailable(false);
        emit undoAvailable(false);
    }
}

void TextEdit::restoreStateData(const TextMessageEditorState& state)
{
    // A state without data is valid: it leaves an empty field with an empty history and the
    // configured font. The font choice belongs to the state and is therefore settled before the
    // content returns.
    const TextMessageEditorStateData* data = state.data();
    const bool isDefaultFontUsed = data && data->isDefaultFontUsed;
    if (m_isDefaultFontUsed != isDefaultFontUsed) {
        m_isDefaultFontUsed = isDefaultFontUsed;
        applyFont();
    }
    if (!data) {
        m_undoStack->reset();
        return;
    }
    m_undoStack->restoreSnapshot(data->snapshot);
    const int last = document()->characterCount() - 1;
    QTextCursor cursor(document());
    // Both ends are clamped to the restored document. The state knows only start and end, not the
    // direction, so a selection made backwards comes back with the cursor at its end.
    cursor.setPosition(qBound(0, data->selectionStart, last));
    cursor.setPosition(qBound(0, data->selectionEnd, last), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

TextMessageEditorState TextEdit::saveState() const
{
    auto data = std::make_shared<TextMessageEditorStateData>();
    data->snapshot = m_undoStack->takeSnapshot();
    const QTextCursor cursor = textCursor();
    data->selectionStart = cursor.selectionStart();
    data->selectionEnd = cursor.selectionEnd();
    data->isDefaultFontUsed = m_isDefaultFontUsed;
    return TextMessageEditorState(std::move(data));
}

void TextEdit::insertText(const QString& text)
{
    // Committing moves the cursor, so insertAsOneStep() must read it only afterwards; otherwise
    // the text would go in at the old place.
    commitInput();
    insertAsOneStep(text);
}

void TextEdit::insertAsOneStep(const QString& text)
{
    QTextCursor cursor = textCursor();
    // Empty text is still applied over a selection, which it deletes; only without one is there
    // nothing to do.
    if (!cursor.hasSelection() && text.isEmpty())
        return;
    // The edit block joins the removal of the selection and the insertion into one change report,
    // which is sent when the block ends. The flag therefore has to stay on until after
    // endEditBlock(), or the stack would take the change for typing.
    m_undoStack->setProgrammaticInsert(true);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    m_undoStack->setProgrammaticInsert(false);
    setTextCursor(cursor);
}

void TextEdit::insertEmoticon(const Emoticon* emoticon)
{
    if (!emoticon)
        return;
    QString text;
    // The emoticon goes in as text, either its first code or its Unicode form. In symbolic mode
    // one without codes is refused, rather than inserted in a form that mode does not use.
    if (m_viewConfig->isSymbolicEmoticonsUsed()) {
        if (emoticon->legacy.codes.isEmpty()) {
            qCritical() << "Attempting to add symbolic emoticon without symbolic representation";
            return;
        }
        text = emoticon->legacy.codes.first();
    } else {
        text = emoticon->unicode;
    }
    insertText(text);
}

void TextEdit::commitInput()
{
    // The committed text reaches the document as a change, which would switch the typing status
    // on, so the status is ended here instead of a second later. The completer is cancelled in
    // either case, since its suggestions belong to the text before the coming change.
    if (isComposing()) {
        QGuiApplication::inputMethod()->commit();
        stopTypingStatus();
    }
    if (m_completer)
        m_completer->cancel();
}

void TextEdit::redo()
{
    // The stack changes the document, and that change is reported like any other. If it were
    // recorded, the redo would become a new step of the history it is walking through. Only the
    // recording is skipped: the typing status still follows the change.
    m_isUndoRecordingEnabled = false;
    m_undoStack->redo();
    m_isUndoRecordingEnabled = true;
}

void TextEdit::undo()
{
    m_isUndoRecordingEnabled = false;
    m_undoStack->undo();
    m_isUndoRecordingEnabled = true;
}

bool TextEdit::isRedoAvailable() const
{
    return m_undoStack->canRedo();
}

bool TextEdit::isUndoAvailable() const
{
    return m_undoStack->canUndo();
}

void TextEdit::setDefaultFontUsed(bool used)
{
    if (m_isDefaultFontUsed == used)
        return;
    m_isDefaultFontUsed = used;
    applyFont();
}

void TextEdit::applyFont()
{
    setFont(m_isDefaultFontUsed ? m_viewConfig->defaultFont() : m_viewConfig->font());
}

void TextEdit::applyLayoutDirection()
{
    const Qt::LayoutDirection direction = m_viewConfig->layoutDirection();
    if (direction != layoutDirection())
        setLayoutDirection(direction);
    // The bar changes sides with the layout direction, so both the viewport margins and the text's
    // strip are set after it.
    setViewportMargins(MScrollBar::overlayMargins(this));
    keepTextClearOfTheBar();
}

void TextEdit::keepTextClearOfTheBar()
{
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal margin = document()->documentMargin();
    // With a document margin of 4 and a bar 12 wide, left-to-right text gets 4 on the left and 12
    // on the right, and right-to-left text the reverse. A frame format that is already right is
    // not set again, because setting it makes the document lay out its text.
    const qreal clear = qMax<qreal>(margin, verticalScrollBar()->sizeHint().width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal left = rtl ? clear : margin, right = rtl ? margin : clear;
    if (qFuzzyCompare(format.leftMargin(), left) && qFuzzyCompare(format.rightMargin(), right))
        return;
    format.setLeftMargin(left);
    format.setRightMargin(right);
    root->setFrameFormat(format);
}

bool TextEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A new width of the bar (another screen's scale) moves both edges.
    if (watched == verticalScrollBar() && event->type() == QEvent::Resize) {
        setViewportMargins(MScrollBar::overlayMargins(this));
        keepTextClearOfTheBar();
    }
    return QTextEdit::eventFilter(watched, event);
}

void TextEdit::onViewConfigUpdated()
{
    applyFont();
    applyLayoutDirection();
}

// A key is offered in a fixed order: the editing shortcuts, the completer while its list is shown,
// the Enter action, Escape and Up, and last the base class. So with the list open, Enter takes the
// selected entry instead of sending the message, and Escape closes the list instead of cancelling
// the editing. Undo and redo must not reach the base class, which would turn to the document's own
// history, and that is switched off.
void TextEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Cut) {
        cut();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::Undo) {
        undo();
        return;
    }
    if (event == QKeySequence::Redo) {
        redo();
        return;
    }
    if (m_completer && m_completer->isPopupShown()) {
        switch (event->key()) {
        case Qt::Key_Escape:
            m_completer->cancel();
            return;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_completer->acceptSelection();
            return;
        case Qt::Key_Up:
            m_completer->selectPrevious();
            return;
        case Qt::Key_Down:
            m_completer->selectNext();
            return;
        default:
            break;
        }
    }
    if (isEnterKey(*event)) {
        switch (enterKeyAction(*event, m_viewConfig->enterKeyBehavior())) {
        case EnterKeyAction::Send:
            // The input pane decides what an empty or blank text means.
            commitInput();
            // Read after the commit, so the message has the final text; should the composition
            // still be running, messageText() adds what is pending.
            emit sendOrUpdateMessage(messageText());
            return;
        case EnterKeyAction::NewLine: {
            QTextCursor cursor = textCursor();
            cursor.insertText(QStringLiteral("\n"));
            setTextCursor(cursor);
            ensureCursorLineVisible();
            return;
        }
        case EnterKeyAction::None:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        emit cancelTextMessageEditingRequested();
        return;
    case Qt::Key_Up:
        // Only an empty field gives Up this meaning; with text in it the key moves the cursor as
        // usual.
        if (isEmpty()) {
            emit editLastTextMessageRequested();
            return;
        }
        break;
    case Qt::Key_Multi_key:
        // The compose key's release still reaches the input method.
        return;
    default:
        break;
    }
    QTextEdit::keyPressEvent(event);
}

void TextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // The base class may change the document several times for one event. The stack handles the
    // event as a whole between begin and end, so those changes are kept from being recorded singly
    // as well.
    m_isUndoRecordingEnabled = false;
    m_undoStack->beginInputMethodEvent();
    QTextEdit::inputMethodEvent(event);
    m_undoStack->endInputMethodEvent(*event);
    m_isUndoRecordingEnabled = true;
}

void TextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class pastes the selection from within its release handler, so insertFromMimeData()
    // sees the flag only if it is set around this very call.
    m_isSelectionPaste = event->button() == Qt::MiddleButton;
    QTextEdit::mouseReleaseEvent(event);
    m_isSelectionPaste = false;
}

void TextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    ContextMenu::showEditorContextMenu(wordTokenAt(event->pos()), this, event->globalPos());
}

void TextEdit::onDocumentContentsChanged(int position, int charsRemoved, int charsAdded)
{
    if (m_isUndoRecordingEnabled)
        m_undoStack->recordContentsChange(position, charsRemoved, charsAdded);
    // Deleting the last character ends the status at once instead of waiting for the timer.
    if (isEmpty()) {
        stopTypingStatus();
        return;
    }
    // A change of formats only is no typing.
    if (charsRemoved + charsAdded == 0)
        return;
    // Each change restarts the timer, but only the first of a burst is announced. Changes at 0,
    // 600 and 1200 ms give one true signal at 0 and one false at 2200 ms.
    const bool wasTypingActive = m_isTypingActive;
    m_isTypingActive = true;
    m_typingTimer->start();
    if (!wasTypingActive)
        emit typingStatusChanged(true);
}

void TextEdit::stopTypingStatus()
{
    // The state changes before the signal goes out, so a listener that asks isTypingActive() gets
    // the new answer. A call while the status is off emits nothing, which lets callers stop it
    // without checking.
    const bool wasTypingActive = m_isTypingActive;
    m_isTypingActive = false;
    m_typingTimer->stop();
    if (wasTypingActive)
        emit typingStatusChanged(false);
}

void TextEdit::onTypingTimeout()
{
    stopTypingStatus();
    // Now the word that was being typed is checked too.
    m_spellCheckHighlighter->recheckSparedWords();
}

void TextEdit::connectDocumentLayout()
{
    // Runs at construction and again whenever the document reports a changed layout; the unique
    // connection keeps a layout that stayed the same from being connected twice.
    if (QAbstractTextDocumentLayout* layout = document()->documentLayout())
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &TextEdit::onDocumentSizeChanged, Qt::UniqueConnection);
}

void TextEdit::onDocumentSizeChanged(const QSizeF& size)
{
    // Only the height can change the number of lines shown, so a change of width alone costs no
    // walk over the document.
    if (qFuzzyCompare(size.height(), m_documentSize.height()))
        return;
    m_documentSize = size;
    int lineCount = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // Wrapped lines count, not paragraphs: two paragraphs wrapped into 3 and 1 lines give 4. A
        // paragraph without laid-out lines falls back to the block's own count. updateGeometry()
        // then makes the surrounding layout ask for sizeHint() again.
        lineCount += layout && layout->lineCount() > 0 ? layout->lineCount() : block.lineCount();
    }
    m_lineCount = qMax(1, lineCount);
    updateGeometry();
}

QSize TextEdit::sizeHint() const
{
    const int width = parentWidget() ? parentWidget()->width() : QTextEdit::sizeHint().width();
    const int margin = qCeil(document()->documentMargin());
    // With a font height of 16 and a margin of 4, three lines ask for 56 pixels; fifteen lines are
    // capped at eleven and ask for 184, and the rest scrolls.
    return QSize(width, QFontMetrics(font()).height() * qMin(m_lineCount, MaxVisibleLineCount) +
                            2 * margin);
}

QSize TextEdit::minimumSizeHint() const
{
    const int margin = qCeil(document()->documentMargin());
    return QSize(200, QFontMetrics(font()).height() + DpiInfo(this).scaled(5) + 2 * margin);
}

void TextEdit::ensureCursorLineVisible()
{
    // Nothing is laid out, and nothing to scroll, while hidden.
    if (!isVisible())
        return;
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionEnd());
    const QTextBlock block = cursor.block();
    // The document is laid out lazily, and not at all while hidden.
    document()->documentLayout()->blockBoundingRect(block);
    QTextLayout* layout = block.layout();
    const QTextLine line =
        layout ? layout->lineForTextPosition(cursor.positionInBlock()) : QTextLine();
    if (!line.isValid()) {
        qWarning() << "QTextLine is invalid";
        return;
    }
    const int margin = qCeil(document()->documentMargin());
    const int bottom = qCeil(line.y() + line.height() + layout->position().y() + margin);
    const int target = bottom - height();
    QScrollBar* bar = verticalScrollBar();
    if (target > bar->value())
        bar->setValue(qMin(target, bar->maximum()));
}

bool TextEdit::hasInsertableText(const QMimeData* source)
{
    return (source->hasText() && !source->text().isEmpty()) || source->hasHtml();
}

QString TextEdit::insertableText(const QMimeData* source)
{
    QString text = source->text();
    if (text.isEmpty()) {
        TextOnlyDocument document;
        document.setHtml(source->html());
        text = document.toPlainText();
    }
    // A bare object character (a picture of the markup, or one copied
    // elsewhere) would be taken for an emoticon without one.
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

bool TextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Files decide alone: when they are not accepted the data is refused, even if it also carries
    // their paths as text.
    if (LocalFiles::hasExistingLocalFile(source))
        return m_viewConfig->isFilesAndImagesAccepted();
    if (hasInsertableText(source))
        return true;
    if (source->hasImage())
        return m_viewConfig->isFilesAndImagesAccepted();
    return false;
}

void TextEdit::insertFromMimeData(const QMimeData* source)
{
    commitInput();
    // A middle click pastes whatever another program has selected: that
    // never sends files or pictures to the visitor.
    if (!m_isSelectionPaste && LocalFiles::hasExistingLocalFile(source)) {
        if (m_viewConfig->isFilesAndImagesAccepted()) {
            const QStringList paths = LocalFiles::localFilePaths(source, MaxDroppedFilesPerUrl);
            if (!paths.isEmpty())
                emit sendFiles(paths);
        }
        // Ends here even if nothing was sent, so refused files do not turn up as text. A
        // middle-click paste skips this branch and can still insert the text that comes with the
        // files.
        return;
    }
    if (hasInsertableText(source)) {
        insertAsOneStep(insertableText(source));
        return;
    }
    if (m_isSelectionPaste || !source->hasImage() || !m_viewConfig->isFilesAndImagesAccepted())
        return;
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (!image.isNull())
        emit sendImage(image);
}

QMimeData* TextEdit::createMimeDataFromSelection() const
{
    // Emoticons leave as their codes, so a drag within the editor or a
    // middle-click paste brings them back instead of bare object characters.
    auto* data = new QMimeData;
    data->setText(exportText(textCursor()));
    return data;
}

} // namespace text_message_editor_gui_impl
