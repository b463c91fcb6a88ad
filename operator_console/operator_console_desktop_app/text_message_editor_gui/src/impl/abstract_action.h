#pragma once

#include "maction/m_action.h"

#include <QKeySequence>
#include <QPointer>

namespace text_message_editor_gui_impl {

class TextEdit;

// An editing command of the message editor: enabled while its text edit
// exists, is enabled and the command's own rule holds; gives the text edit the
// focus back after it ran. Its shortcut acts only while the text edit (or the
// widget the action is added to) has the focus: with window scope, Ctrl+C in
// the message list would be an ambiguous shortcut that does nothing.
class AbstractAction : public MAction
{
    Q_OBJECT

public:
    AbstractAction(const QString& text, TextEdit* textEdit, QObject* parent);
    ~AbstractAction() override;

    TextEdit* textEdit() const { return m_textEdit; }

    virtual void updateEnabled() = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The platform's first binding of the key, none when it has none; the
    // glyph; the handler; then the enabled state.
    void setUp(QKeySequence::StandardKey key, const SvgIcon& glyph);
    // True when the common rule leaves the action enabled.
    bool updateEnabledByTextEdit();
    // Runs the command on a text edit that still exists, then focuses it.
    void runOnTextEdit(void (TextEdit::*command)());
    virtual void onTriggered() = 0;

private:
    QPointer<TextEdit> m_textEdit;
};

class CutAction : public AbstractAction
{
    Q_OBJECT

public:
    CutAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

class CopyAction : public AbstractAction
{
    Q_OBJECT

public:
    CopyAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

// Files and pictures on the clipboard count, as a paste sends them.
class PasteAction : public AbstractAction
{
    Q_OBJECT

public:
    PasteAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

// The editor's own history, never the document's.
class UndoAction : public AbstractAction
{
    Q_OBJECT

public:
    UndoAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

class RedoAction : public AbstractAction
{
    Q_OBJECT

public:
    RedoAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

class SelectAllAction : public AbstractAction
{
    Q_OBJECT

public:
    SelectAllAction(TextEdit* textEdit, QObject* parent);
    void updateEnabled() override;

protected:
    void onTriggered() override;
};

} // namespace text_message_editor_gui_impl
