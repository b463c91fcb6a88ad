#pragma once

#include "impl/undo_command_base.h"

#include <QList>
#include <QString>
#include <QTextFormat>

namespace text_message_editor_gui_impl {

// One planned replacement: a typed code that becomes an emoticon object, or
// an object that becomes its text again.
struct EmoticonSubstitution
{
    int m_position = 0; // where it was found in the document
    QString text;       // the code, or the text the object stands for
    QTextFormat format; // the object's format
    bool toObject = true;
};

// The emoticon substitution a recorded change caused, undone and redone with
// that change as its child. Typed codes become objects; "/nosmile" between
// delimiters switches that off (and turns objects after it back into text)
// until a "/smile". Without symbolic emoticons the switches are not looked at
// and the codes of the words touched are matched whole.
class EmoticonsSubstituteUndoCommand : public UndoCommandBase
{
public:
    // The substitution for the change from..to, already the parent's child;
    // null when there is nothing to substitute.
    static EmoticonsSubstituteUndoCommand*
    substituteEmoticonsInChange(UndoStack* undoStack, int from, int to, UndoCommandBase* parent);

    EmoticonsSubstituteUndoCommand(UndoStack* undoStack,
                                   const QList<EmoticonSubstitution>& substitutions,
                                   UndoCommandBase* parent);

    UndoCommandBase* clone() const override;
    const QList<EmoticonSubstitution>& substitutions() const { return m_substitutions; }

protected:
    void undoChange() override;
    void redoChange() override;

private:
    EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand& other) = default;

    void applySubstitutions(bool forward);

    // In ascending position order.
    QList<EmoticonSubstitution> m_substitutions;
};

} // namespace text_message_editor_gui_impl
