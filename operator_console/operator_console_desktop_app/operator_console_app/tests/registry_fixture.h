#pragma once

#include "generous_wait.h"
#include "impl/main_window_registry.h"

#include "config.h"
#include "fake_network.h"
#include "general_config.h"
#include "main_window.h"
#include "network_needs.h"
#include "profile.h"
#include "test_action_sets.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using operator_console_app_impl::MainWindowRegistry;

namespace registry_test {

inline int profileCount = 0;

inline QString newProfileName()
{
    return QStringLiteral("registry-%1").arg(++profileCount);
}

// The application as the registry sees it: the parent that holds the global
// actions. Its profiles are made before the registry, inactive and without
// auto-login; every window's connection is a fake.
struct RegistryFixture
{
    explicit RegistryFixture(int profileCount)
        : application(new QObject)
    {
        new TestGlobalActions(application.get());
        for (int i = 0; i < profileCount; ++i) {
            profileNames.append(newProfileName());
            Profile* profile = Config::instance()->getOrCreateProfile(profileNames.last());
            GeneralConfig general = GeneralConfig::getFrom(profile);
            general.m_bAutologin = false;
            general.saveTo(profile);
            profile->setActive(false);
            profiles.append(profile);
        }
        registry =
            new MainWindowRegistry(application.get(), [this](NetworkNeeds* needs, QObject* parent) {
                auto* network = new FakeNetwork(parent);
                needs->setParent(network);
                networks.append(network);
                return network;
            });
        QObject::connect(registry, &MainWindowRegistry::mainWindowCreated, registry,
                         [this](MainWindow* window) { created.append(window); });
        lastDestroyed =
            std::make_unique<QSignalSpy>(registry, &MainWindowRegistry::lastMainWindowDestroyed);
    }

    ~RegistryFixture()
    {
        delete registry;
        // Windows closed gently, or replaced, may still wait for their deletion.
        QList<QPointer<MainWindow>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<MainWindow*>(widget))
                windows.append(window);
        }
        for (const QPointer<MainWindow>& window : windows)
            delete window.data();
        for (const QString& name : profileNames)
            Config::instance()->deleteProfile(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Gentle deletion of an offline window waits only a pass or two.
    static bool goesAway(const QPointer<MainWindow>& window)
    {
        return QTest::qWaitFor([&window] { return window.isNull(); }, generousWaitMs);
    }

    std::unique_ptr<QObject> application;
    QStringList profileNames;
    QList<Profile*> profiles;
    MainWindowRegistry* registry = nullptr;
    QList<MainWindow*> created;
    std::unique_ptr<QSignalSpy> lastDestroyed;
    QList<QPointer<FakeNetwork>> networks;
};

} // namespace registry_test

using namespace registry_test;
