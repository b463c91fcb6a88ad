#pragma once

#include <QString>

// The message editor's captions: the Enter-key options and the editor's
// actions and context menu, in the current display language.
class TextMessageEditorTexts
{
public:
    static const QString& sendByEnter();
    static const QString& sendByCtrlEnter();
    static const QString& sendByShiftEnter();
    static const QString& newLineByEnter();
    static const QString& newLineByCtrlEnter();
    static const QString& newLineByShiftEnter();
    static const QString& cut();
    static const QString& copy();
    static const QString& paste();
    static const QString& undo();
    static const QString& redo();
    static const QString& selectAll();
    static const QString& addWordToUserDictionary();
};
