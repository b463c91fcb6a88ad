#include "text_message_editor_config.h"

#include "impl/section_keys.h"

#include <QFont>
#include <QGuiApplication>

namespace {

template <typename Config, typename Visitor>
void visitKeys(Config& config, Visitor&& visit)
{
    visit("m_enterKeyBehavior", config.m_enterKeyBehavior, 0);
    visit("m_zoomPercent", config.m_zoomPercent, 100);
    visit("m_fontFamily", config.m_fontFamily, QGuiApplication::font().family());
}

} // namespace

const QString& TextMessageEditorConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("TextMessageEditorConfig");
    return name;
}

TextMessageEditorConfig::TextMessageEditorConfig()
    : ProfileConfigSection(QStringLiteral("text-message-editor"))
{
    load(ConfigSectionData());
}

ConfigSectionData TextMessageEditorConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void TextMessageEditorConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
}
