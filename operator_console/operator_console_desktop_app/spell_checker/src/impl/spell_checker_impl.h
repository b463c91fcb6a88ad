#pragma once

#include "profile_updated_event.h"

#include <QObject>
#include <QPointer>

class Profile;
class SpellChecker;

namespace spell_checker_impl {

class SpellCheckerSession;

// Keeps a session built from the profile's spelling settings while checking
// is on, and rebuilds it whenever those settings change.
class SpellCheckerImpl : public QObject
{
    Q_OBJECT

public:
    SpellCheckerImpl(Profile* profile, SpellChecker* parent);
    ~SpellCheckerImpl() override;

    // Null while checking is off.
    SpellCheckerSession* session() const { return m_session; }

signals:
    // After every rebuild, and whenever the session's dictionaries changed.
    void configured();

public slots:
    void onProfileUpdated(ProfileUpdatedEvent event);
    void configure();

private:
    QPointer<Profile> m_profile;
    SpellCheckerSession* m_session = nullptr;
};

} // namespace spell_checker_impl
