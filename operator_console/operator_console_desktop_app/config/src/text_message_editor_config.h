#pragma once

#include "config_section.h"

// Per profile: the message editor.
class TextMessageEditorConfig : public ProfileConfigSection<TextMessageEditorConfig>
{
public:
    static const QString& staticConfigSectionClassName();

    TextMessageEditorConfig();

    ConfigSectionData save() const override;
    // The font family defaults to the application font's at the time of loading.
    void load(const ConfigSectionData& data) override;

    bool operator==(const TextMessageEditorConfig&) const = default;

    // What Enter, Ctrl+Enter and Shift+Enter do: an EnterKeyBehavior number, kept as read.
    int m_enterKeyBehavior;
    int m_zoomPercent;
    QString m_fontFamily;
};
