/*
 * Ties a profile's spelling settings to a running session. Construction and each profile update
 * that changes those settings go through configure(), which deletes the old session and builds a
 * new one unless checking is off.
 */
#include "impl/spell_checker_impl.h"

#include "impl/spell_checker_config.h"
#include "impl/spell_checker_session.h"
#include "spell_checker.h"

#include "profile.h"

namespace spell_checker_impl {

SpellCheckerImpl::SpellCheckerImpl(Profile* profile, SpellChecker* parent)
    : QObject(parent)
    , m_profile(profile)
{
    // Has to come before configure(), which reads this section from the profile.
    registerSpellCheckerConfig();
    connect(profile, &Profile::profileUpdated, this, &SpellCheckerImpl::onProfileUpdated);
    configure();
}

SpellCheckerImpl::~SpellCheckerImpl() = default;

void SpellCheckerImpl::configure()
{
    // The old session's end clears the shared pool, so its dictionaries are
    // reloaded for the new settings.
    delete m_session;
    // Stays null when checking is off or the profile is already gone.
    m_session = nullptr;
    if (m_profile) {
        const SpellCheckerConfig& config = SpellCheckerConfig::getFrom(m_profile.data());
        if (!config.m_bDisableSpellChecker) {
            m_session = new SpellCheckerSession(config, this);
            connect(m_session, &SpellCheckerSession::configured, this,
                    &SpellCheckerImpl::configured);
        }
    }
    // Emitted without a session too, so listeners learn that checking was turned off.
    emit configured();
}

void SpellCheckerImpl::onProfileUpdated(ProfileUpdatedEvent event)
{
    const SpellCheckerConfig& oldConfig = SpellCheckerConfig::getFrom(event.oldConfigSections());
    const SpellCheckerConfig& newConfig = SpellCheckerConfig::getFrom(event.newConfigSections());
    // Updates that leave the spelling settings alone keep the session and its loaded dictionaries.
    if (!oldConfig.equals(newConfig))
        configure();
}

} // namespace spell_checker_impl
