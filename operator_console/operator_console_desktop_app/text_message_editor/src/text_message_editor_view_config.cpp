/*
 * Gives the settings interface its one default: the plain context menu, unless a subclass
 * overrides it.
 */
#include "text_message_editor_view_config.h"

TextMessageEditorViewConfig::TextMessageEditorViewConfig(QObject* parent)
    : QObject(parent)
{}

TextMessageEditorViewConfig::~TextMessageEditorViewConfig() = default;

bool TextMessageEditorViewConfig::isPopupBoxMenuUsed() const
{
    return false;
}
