#pragma once

#include "config_section.h"

// Per profile: the pane that shows a room's messages.
class TextMessagePaneConfig : public ProfileConfigSection<TextMessagePaneConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    TextMessagePaneConfig();

    ConfigSectionData save() const override;
    // The font family defaults to the application font's at the time of loading.
    void load(const ConfigSectionData& data) override;

    bool operator==(const TextMessagePaneConfig&) const = default;

    int m_zoomPercent;
    QString m_fontFamily;
    // Per-room switches override it in memory only.
    bool m_showImagePreviewsByDefault;
};
