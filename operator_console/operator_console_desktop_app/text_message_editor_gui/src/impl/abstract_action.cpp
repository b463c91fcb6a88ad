/*
 * Implements the editor's cut, copy, paste, undo, redo and select-all actions. The base class ties
 * an action to a text edit, sets up shortcut and icon, and routes the trigger to the subclass's
 * onTriggered(). Each subclass decides in updateEnabled() when it can be used, and runs it at the
 * end of its constructor and whenever something it depends on changes. Without a text edit, or
 * after its destruction, an action stays disabled and does nothing.
 */
#include "impl/abstract_action.h"

#include "icons/glyphs.h"
#include "impl/text_edit.h"
#include "text_message_editor_texts.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>

namespace text_message_editor_gui_impl {

AbstractAction::AbstractAction(const QString& text, TextEdit* textEdit, QObject* parent)
    : MAction(text, parent)
    , m_textEdit(textEdit)
{
    // A null text edit is allowed: the subclass's updateEnabled() then leaves the action disabled.
    if (!textEdit)
        return;
    textEdit->installEventFilter(this);
    // The action can outlive the text edit, as its parent may be another object.
    connect(textEdit, &QObject::destroyed, this, [this] { setEnabled(false); });
}

AbstractAction::~AbstractAction() = default;

bool AbstractAction::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the text edit sends events while it is being destroyed,
    // and the guarded pointer must not be read then.
    if (event->type() == QEvent::EnabledChange && watched == m_textEdit)
        updateEnabled();
    // The action only watches, so the event goes on to the text edit.
    return false;
}

// Called from the subclass constructors. Only the platform's first key binding is used; with none
// the action has no shortcut.
void AbstractAction::setUp(QKeySequence::StandardKey key, const SvgIcon& glyph)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    if (!bindings.isEmpty())
        setShortcut(bindings.first());
    // The shortcut works only while a widget that holds the action, or a child of it, has the
    // focus, so other text fields keep their own keys.
    setShortcutContext(Qt::WidgetWithChildrenShortcut);
    setIcon(glyph);
    connect(this, &QAction::triggered, this, [this] { onTriggered(); });
}

// The condition common to all actions. Subclasses call it first and narrow the result only when it
// is true, which also tells them that textEdit() is not null.
bool AbstractAction::updateEnabledByTextEdit()
{
    const bool enabled = m_textEdit && m_textEdit->isEnabled();
    setEnabled(enabled);
    return enabled;
}

void AbstractAction::runOnTextEdit(void (TextEdit::*command)())
{
    if (!m_textEdit)
        return;
    (m_textEdit->*command)();
    // Triggering from a menu or button may have moved the focus away; typing should go on in the
    // editor.
    m_textEdit->setFocus(Qt::OtherFocusReason);
}

CutAction::CutAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::cut(), textEdit, parent)
{
    setUp(QKeySequence::Cut, Glyphs::cut());
    if (textEdit)
        connect(textEdit, &TextEdit::selectionChanged, this, &CutAction::updateEnabled);
    // Called here and not in the base constructor, where a virtual call would not reach this
    // class.
    updateEnabled();
}

void CutAction::updateEnabled()
{
    if (updateEnabledByTextEdit())
        setEnabled(textEdit()->hasSelection());
}

void CutAction::onTriggered()
{
    runOnTextEdit(&TextEdit::cut);
}

CopyAction::CopyAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::copy(), textEdit, parent)
{
    setUp(QKeySequence::Copy, Glyphs::copyText());
    if (textEdit)
        connect(textEdit, &TextEdit::selectionChanged, this, &CopyAction::updateEnabled);
    updateEnabled();
}

void CopyAction::updateEnabled()
{
    if (updateEnabledByTextEdit())
        setEnabled(textEdit()->hasSelection());
}

void CopyAction::onTriggered()
{
    runOnTextEdit(&TextEdit::copy);
}

PasteAction::PasteAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::paste(), textEdit, parent)
{
    setUp(QKeySequence::Paste, Glyphs::paste());
    // Depends on the clipboard and not on the text edit, so it is connected even when that is
    // null.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &PasteAction::updateEnabled);
    updateEnabled();
}

void PasteAction::updateEnabled()
{
    if (!updateEnabledByTextEdit())
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The text edit decides which formats it takes; an empty or unsuitable clipboard disables the
    // action.
    setEnabled(data && textEdit()->canInsertFromMimeData(data));
}

void PasteAction::onTriggered()
{
    TextEdit* edit = textEdit();
    if (!edit)
        return;
    // Asked again, because the clipboard may have changed since the action was enabled.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data && edit->canInsertFromMimeData(data))
        edit->insertFromMimeData(data);
    edit->setFocus(Qt::OtherFocusReason);
}

UndoAction::UndoAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::undo(), textEdit, parent)
{
    setUp(QKeySequence::Undo, Glyphs::undo());
    // The signal's value is not used: updateEnabled() asks again, since the text edit must be
    // enabled too.
    if (textEdit)
        connect(textEdit, &TextEdit::undoAvailable, this, &UndoAction::updateEnabled);
    updateEnabled();
}

void UndoAction::updateEnabled()
{
    if (updateEnabledByTextEdit())
        setEnabled(textEdit()->isUndoAvailable());
}

void UndoAction::onTriggered()
{
    runOnTextEdit(&TextEdit::undo);
}

RedoAction::RedoAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::redo(), textEdit, parent)
{
    setUp(QKeySequence::Redo, Glyphs::redo());
    // As with undo, the signal is only a cue to ask the text edit again.
    if (textEdit)
        connect(textEdit, &TextEdit::redoAvailable, this, &RedoAction::updateEnabled);
    updateEnabled();
}

void RedoAction::updateEnabled()
{
    if (updateEnabledByTextEdit())
        setEnabled(textEdit()->isRedoAvailable());
}

void RedoAction::onTriggered()
{
    runOnTextEdit(&TextEdit::redo);
}

SelectAllAction::SelectAllAction(TextEdit* textEdit, QObject* parent)
    : AbstractAction(TextMessageEditorTexts::selectAll(), textEdit, parent)
{
    setUp(QKeySequence::SelectAll, Glyphs::selectAll());
    updateEnabled();
}

void SelectAllAction::updateEnabled()
{
    // Nothing to narrow: it stays available for an empty text too.
    updateEnabledByTextEdit();
}

void SelectAllAction::onTriggered()
{
    runOnTextEdit(&TextEdit::selectAll);
}

} // namespace text_message_editor_gui_impl
