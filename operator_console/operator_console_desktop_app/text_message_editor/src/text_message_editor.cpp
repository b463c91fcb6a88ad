/*
 * Out-of-line constructor and destructor of the abstract message editor.
 */
#include "text_message_editor.h"

TextMessageEditor::TextMessageEditor(QWidget* parent)
    : QFrame(parent)
{}

TextMessageEditor::~TextMessageEditor() = default;
