/*
 * Ties the message pane's three keys to fields and defaults in one list, which save walks with a
 * writer and load with a reader.
 */
#include "text_message_pane_config.h"

#include "impl/section_keys.h"

#include <QFont>
#include <QGuiApplication>

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, TextMessagePaneConfig>
void visitKeys(Config& config, Visitor&& visit)
{
    visit("m_zoomPercent", config.m_zoomPercent, 100);
    // The default is evaluated on each visit, so a section loaded after a change of the
    // application font gets the new family where none is stored.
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
