#pragma once

#include "profile_manager_needs.h"

#include "application_config.h"
#include "profile.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

// The program's side of the manager: records what the manager asked for.
class RecordingProfileManagerNeeds : public ProfileManagerNeeds
{
public:
    RecordingProfileManagerNeeds()
        : ProfileManagerNeeds(nullptr)
    {}
    void showOptions(Profile* profile) override { calls << "options " + profile->profileName(); }
    void showMainWindow(Profile* profile) override { calls << "window " + profile->profileName(); }
    void popupContextMenuAtCursor(Profile* profile) override
    {
        calls << "menu " + profile->profileName();
    }
    QString loginInfoText(Profile* profile) override { return "demo / " + profile->profileName(); }
    QString newProfileHintText() override { return QStringLiteral("One profile per account."); }

    QStringList calls;
};

// A configuration of its own for the test, in the test's own empty home.
inline std::unique_ptr<ApplicationConfig> makeProfileManagerTestConfig(const QString& testName)
{
    QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    QCoreApplication::setApplicationName(testName);
    return std::make_unique<ApplicationConfig>();
}

// No profile left, and the deleted ones gone.
inline void deleteEveryProfile(ApplicationConfig* config)
{
    for (const Profile* profile : config->profiles())
        config->deleteProfile(profile->profileName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
