#include "text_message_pane_config.h"

#include "impl/section_keys.h"

#include <QFont>
#include <QGuiApplication>

namespace {

template <typename Config, typename Visitor>
void visitKeys(Config& config, Visitor&& visit)
{
    visit("m_zoomPercent", config.m_zoomPercent, 100);
    visit("m_fontFamily", config.m_fontFamily, QGuiApplication::font().family());
    visit("m_showImagePreviewsByDefault", config.m_showImagePreviewsByDefault, true);
}

} // namespace

const QString& TextMessagePaneConfig::staticConfigSectionClassName()
{
    static const QString name = QStringLiteral("TextMessagePaneConfig");
    return name;
}

TextMessagePaneConfig::TextMessagePaneConfig()
    : ProfileConfigSection(QStringLiteral("text-message-pane"))
{
    load(ConfigSectionData());
}

ConfigSectionData TextMessagePaneConfig::save() const
{
    ConfigSectionData data;
    visitKeys(*this, config_impl::KeyWriter(data));
    return data;
}

void TextMessagePaneConfig::load(const ConfigSectionData& data)
{
    visitKeys(*this, config_impl::KeyReader(data));
}
