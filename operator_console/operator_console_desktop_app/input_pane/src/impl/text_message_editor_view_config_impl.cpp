#include "impl/text_message_editor_view_config_impl.h"

#include "fonts/typography.h"
#include "profile.h"
#include "profile_updated_event.h"
#include "regional_config.h"
#include "text_message_editor_config.h"

namespace input_pane_impl {

TextMessageEditorViewConfigImpl::TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent)
    : TextMessageEditorViewConfig(parent)
    , m_profile(profile)
{
    connect(m_profile, &Profile::profileUpdated, this,
            &TextMessageEditorViewConfigImpl::onProfileUpdated);
}

EnterKeyBehavior TextMessageEditorViewConfigImpl::enterKeyBehavior() const
{
    return EnterKeyBehavior::fromInt(
        TextMessageEditorConfig::getFrom(m_profile).m_enterKeyBehavior);
}

QFont TextMessageEditorViewConfigImpl::font() const
{
    const TextMessageEditorConfig& config = TextMessageEditorConfig::getFrom(m_profile);
    return editorFont(Typography::instance().inputFont(), config.m_fontFamily,
                      config.m_zoomPercent);
}

QFont TextMessageEditorViewConfigImpl::defaultFont() const
{
    const Typography& typography = Typography::instance();
    return editorFont(typography.inputFont(), typography.monospacedFont().family(),
                      TextMessageEditorConfig::getFrom(m_profile).m_zoomPercent);
}

Qt::LayoutDirection TextMessageEditorViewConfigImpl::layoutDirection() const
{
    return RegionalConfig::getFrom(m_profile).m_bUseRTL ? Qt::RightToLeft : Qt::LeftToRight;
}

void TextMessageEditorViewConfigImpl::setLayoutDirection(Qt::LayoutDirection direction)
{
    RegionalConfig config = RegionalConfig::getFrom(m_profile);
    config.m_bUseRTL = direction == Qt::RightToLeft;
    config.saveTo(m_profile);
}

bool TextMessageEditorViewConfigImpl::isSymbolicEmoticonsUsed() const
{
    return true;
}

bool TextMessageEditorViewConfigImpl::isFilesAndImagesAccepted() const
{
    return true;
}

QFont TextMessageEditorViewConfigImpl::editorFont(const QFont& base, const QString& family,
                                                  int zoomPercent)
{
    QFont font = base;
    font.setFamily(family);
    // A stored zoom of 0 would ask Qt for a font of no size.
    if (zoomPercent > 0)
        Typography::scaleFont(zoomPercent / 100.0, font);
    return font;
}

void TextMessageEditorViewConfigImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    const ConfigSections& oldSections = event.oldConfigSections();
    const ConfigSections& newSections = event.newConfigSections();
    if (TextMessageEditorConfig::getFrom(oldSections) ==
            TextMessageEditorConfig::getFrom(newSections) &&
        RegionalConfig::getFrom(oldSections) == RegionalConfig::getFrom(newSections))
        return;
    emit updated();
}

} // namespace input_pane_impl
