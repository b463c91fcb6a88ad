#pragma once

#include "options_widget/options_page.h"

class MCheckBox;
class ZoomAndFontWidget;

namespace options_dialog_impl {

// The "Message Pane" page: zoom and font of the message pane, and whether
// image previews are shown by default (each room can still switch its own).
class TextMessagePaneOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit TextMessagePaneOptionsPage(OptionsWidget* optionsWidget);
    ~TextMessagePaneOptionsPage() override;

    void load() override;
    void save() override;

    ZoomAndFontWidget* zoomAndFontWidget() const { return m_zoomAndFontWidget; }
    MCheckBox* showImagePreviewsRadioButton() const { return m_showImagePreviews; }
    MCheckBox* hideImagePreviewsRadioButton() const { return m_hideImagePreviews; }

private:
    ZoomAndFontWidget* m_zoomAndFontWidget;
    MCheckBox* m_showImagePreviews;
    MCheckBox* m_hideImagePreviews;
};

} // namespace options_dialog_impl
