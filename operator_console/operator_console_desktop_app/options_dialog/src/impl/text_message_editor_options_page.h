#pragma once

#include "options_widget/options_page.h"

class EnterKeyBehaviorWidget;
class ZoomAndFontWidget;

namespace options_dialog_impl {

// The "Input Area" page: what Enter, Ctrl+Enter and Shift+Enter do in the
// message editor, and the editor's zoom and font.
class TextMessageEditorOptionsPage : public OptionsPage
{
public:
    explicit TextMessageEditorOptionsPage(OptionsWidget* optionsWidget);
    ~TextMessageEditorOptionsPage() override;

    void load() override;
    void save() override;

    EnterKeyBehaviorWidget* enterKeyBehaviorWidget() const { return m_enterKeyBehaviorWidget; }
    ZoomAndFontWidget* zoomAndFontWidget() const { return m_zoomAndFontWidget; }

private:
    EnterKeyBehaviorWidget* m_enterKeyBehaviorWidget;
    ZoomAndFontWidget* m_zoomAndFontWidget;
};

} // namespace options_dialog_impl
