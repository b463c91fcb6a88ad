/*
 * Lists each key of the message editor section once, with its field and its default, so that
 * saving, loading and construction all go through the same list.
 */
#include "text_message_editor_config.h"

#include "impl/section_keys.h"

#include <QFont>
#include <QGuiApplication>

#include <type_traits>

namespace {

// Constrained to this file's class: a batch of sources compiled as one unit
// holds the other sections' visitKeys too.
template <typename Config, typename Visitor>
requires std::is_same_v<std::remove_const_t<Config>, TextMessageEditorConfig>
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
    // The fields have no initialisers, so loading empty data is what gives them their first
    // values: 0, 100 and the application font's family.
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
