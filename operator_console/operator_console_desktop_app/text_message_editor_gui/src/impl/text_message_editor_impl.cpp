/*
 * Wraps a TextEdit in a frame widget: calls go down to the text edit, and its signals come back up
 * as the frame's own. The frame keeps no editing state, so each query reads the text edit
 * directly. Its own work is geometry: size hints add the contents margins, while the event
 * handlers fit the text edit into the contents rectangle.
 */
#include "impl/text_message_editor_impl.h"

#include "impl/abstract_action.h"
#include "impl/text_edit.h"

#include <QEvent>
#include <QMargins>

// Lets callers build the editor through the abstract class without seeing the implementation
// class.
TextMessageEditor* TextMessageEditor::create(TextMessageEditorViewConfig* viewConfig,
                                             QWidget* parent)
{
    return new text_message_editor_gui_impl::TextMessageEditorImpl(viewConfig, parent);
}

namespace text_message_editor_gui_impl {

TextMessageEditorImpl::TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig,
                                             QWidget* parent)
    : TextMessageEditor(parent)
    , m_textEdit(new TextEdit(viewConfig, this))
{
    // Focus given to the frame lands in the text edit, so callers can treat the frame as the input
    // widget.
    setFocusProxy(m_textEdit);
    m_textEdit->move(0, 0);
    // Without its own background fill, the viewport lets what lies behind it show through.
    m_textEdit->viewport()->setAutoFillBackground(false);

    // Signals are chained to signals, so the frame emits each one with the text edit's arguments
    // and needs no slots between.
    connect(m_textEdit, &TextEdit::sendOrUpdateMessage, this,
            &TextMessageEditor::sendOrUpdateMessage);
    connect(m_textEdit, &TextEdit::sendFiles, this, &TextMessageEditor::sendFiles);
    connect(m_textEdit, &TextEdit::sendImage, this, &TextMessageEditor::sendImage);
    // Direct, so the frame's receivers answer the text edit's emitter.
    connect(m_textEdit, &TextEdit::editLastTextMessageRequested, this,
            [this] { return emit editLastTextMessageRequested(); });
    connect(m_textEdit, &TextEdit::cancelTextMessageEditingRequested, this,
            &TextMessageEditor::cancelTextMessageEditingRequested);
    connect(m_textEdit, &TextEdit::typingStatusChanged, this,
            &TextMessageEditor::typingStatusChanged);
    connect(m_textEdit, &TextEdit::textChanged, this, &TextMessageEditor::textChanged);
    connect(m_textEdit, &TextEdit::selectionChanged, this, &TextMessageEditor::selectionChanged);
    connect(m_textEdit, &TextEdit::redoAvailable, this, &TextMessageEditor::redoAvailable);
    connect(m_textEdit, &TextEdit::undoAvailable, this, &TextMessageEditor::undoAvailable);
}

// Nothing is deleted by hand, because the text edit was created with this frame as its parent.
TextMessageEditorImpl::~TextMessageEditorImpl() = default;

// The frame keeps no pointer to the spell checker; it just passes it on.
void TextMessageEditorImpl::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_textEdit->setSpellChecker(spellChecker);
}

bool TextMessageEditorImpl::isEmpty() const
{
    return m_textEdit->isEmpty();
}

void TextMessageEditorImpl::cut()
{
    m_textEdit->cut();
}

void TextMessageEditorImpl::copy()
{
    m_textEdit->copy();
}

bool TextMessageEditorImpl::hasSelection() const
{
    return m_textEdit->hasSelection();
}

QString TextMessageEditorImpl::selectedText() const
{
    return m_textEdit->selectedText();
}

QString TextMessageEditorImpl::messageText() const
{
    return m_textEdit->messageText();
}

void TextMessageEditorImpl::setText(const QString& text)
{
    m_textEdit->setText(text);
}

void TextMessageEditorImpl::insertText(const QString& text)
{
    m_textEdit->insertText(text);
}

void TextMessageEditorImpl::commitInput()
{
    m_textEdit->commitInput();
}

void TextMessageEditorImpl::clear()
{
    m_textEdit->clear();
}

void TextMessageEditorImpl::redo()
{
    m_textEdit->redo();
}

void TextMessageEditorImpl::undo()
{
    m_textEdit->undo();
}

// Asked of the text edit each time rather than cached from redoAvailable, so the answer cannot lag
// behind the signal.
bool TextMessageEditorImpl::isRedoAvailable() const
{
    return m_textEdit->isRedoAvailable();
}

bool TextMessageEditorImpl::isUndoAvailable() const
{
    return m_textEdit->isUndoAvailable();
}

void TextMessageEditorImpl::insertEmoticon(const Emoticon* emoticon)
{
    m_textEdit->insertEmoticon(emoticon);
}

void TextMessageEditorImpl::setPlaceholderText(const QString& text)
{
    m_textEdit->setPlaceholderText(text);
}

void TextMessageEditorImpl::setDefaultFontUsed(bool used)
{
    m_textEdit->setDefaultFontUsed(used);
}

// The state comes from the text edit alone; the frame adds nothing, so margins and geometry are
// not part of it.
TextMessageEditorState TextMessageEditorImpl::saveState() const
{
    return m_textEdit->saveState();
}

void TextMessageEditorImpl::restoreState(TextMessageEditorState state)
{
    m_textEdit->restoreState(state);
}

void TextMessageEditorImpl::setCompleter(TextCompleter* completer)
{
    m_textEdit->setCompleter(completer);
}

// Kinds 0 to 5 give cut, copy, paste, undo, redo and select all. Any other number gives null, so
// callers must check the result. The actions work on the inner text edit, not on the frame.
QAction* TextMessageEditorImpl::createAction(int kind, QObject* parent)
{
    switch (kind) {
    case 0:
        return new CutAction(m_textEdit, parent);
    case 1:
        return new CopyAction(m_textEdit, parent);
    case 2:
        return new PasteAction(m_textEdit, parent);
    case 3:
        return new UndoAction(m_textEdit, parent);
    case 4:
        return new RedoAction(m_textEdit, parent);
    case 5:
        return new SelectAllAction(m_textEdit, parent);
    default:
        return nullptr;
    }
}

// The margins are added because the text edit gets just the contents rectangle. A text edit hint
// of 200 x 40 with margins of 4 on each side gives 208 x 48.
QSize TextMessageEditorImpl::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return m_textEdit->sizeHint() +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Uses the same margin sum as sizeHint(), so the two hints stay consistent when the margins
// change.
QSize TextMessageEditorImpl::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return m_textEdit->minimumSizeHint() +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

bool TextMessageEditorImpl::event(QEvent* event)
{
    // The two handled events end here and do not reach the base class.
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // The text edit asks for another height as its lines change.
        if (m_textEdit->sizeHint() != m_textEdit->size())
            updateGeometry();
        return true;
    case QEvent::ContentsRectChange:
        // Changed margins can move the origin as well as the size, and need not come with a
        // resize, so the full geometry is set here.
        m_textEdit->setGeometry(contentsRect());
        return true;
    default:
        return TextMessageEditor::event(event);
    }
}

void TextMessageEditorImpl::resizeEvent(QResizeEvent* event)
{
    TextMessageEditor::resizeEvent(event);
    // Just the size is set; the position stays as the constructor or the last ContentsRectChange
    // left it.
    m_textEdit->resize(contentsRect().size());
}

} // namespace text_message_editor_gui_impl
