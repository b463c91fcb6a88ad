#pragma once

#include <memory>
#include <vector>

namespace text_message_editor_gui_impl {

class UndoStack;

// One step of the editor's undo history. The document already holds a
// recorded change, so the first redo only brings the stack's text copy up to
// date; children (the emoticon substitution a change caused) edit the
// document then too.
class UndoCommandBase
{
public:
    enum Kind
    {
        CharInput = 1,
        TextInsert = 2,
        TextDelete = 3,
        EmoticonsSubstitute = 4,
    };

    // With a parent, the new command becomes its last child, owned by it.
    UndoCommandBase(UndoStack* undoStack, Kind kind, UndoCommandBase* parent = nullptr);
    virtual ~UndoCommandBase();
    UndoCommandBase& operator=(const UndoCommandBase&) = delete;

    // A deep copy, children included, for the same stack.
    virtual UndoCommandBase* clone() const = 0;
    // Takes the next command's change into this one; false when it cannot.
    virtual bool mergeWith(const UndoCommandBase* next);

    Kind kind() const { return m_kind; }
    // Commands merge only with commands of the same id; -1 never merges.
    int mergeId() const;
    bool hasChildren() const { return !m_children.empty(); }
    // This command and its children belong to the stack.
    void setUndoStack(UndoStack* undoStack);

    // Each inside one edit block of the document.
    void redo();
    void undo();

protected:
    // Clones the other command's children.
    UndoCommandBase(const UndoCommandBase& other);

    virtual void undoChange() = 0;
    virtual void redoChange() = 0;

    UndoStack* m_undoStack;
    std::vector<std::unique_ptr<UndoCommandBase>> m_children;
    Kind m_kind;
    bool m_isFirstRedo = true;
};

} // namespace text_message_editor_gui_impl
