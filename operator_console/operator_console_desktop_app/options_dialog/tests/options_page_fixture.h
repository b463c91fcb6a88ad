#pragma once

#include "config.h"
#include "options_widget/options_widget.h"
#include "profile.h"

#include <QCoreApplication>
#include <QMap>
#include <QSettings>
#include <QSize>

#include <functional>
#include <memory>

// A fresh store for the test program with its "default" profile.
struct OptionsPageTestConfig
{
    explicit OptionsPageTestConfig(const QString& applicationName)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
        QCoreApplication::setApplicationName(applicationName);
        QSettings().clear();
        config = std::make_unique<Config>(nullptr);
        profile = config->findProfile(QStringLiteral("default"));
    }

    std::unique_ptr<Config> config;
    Profile* profile = nullptr;
};

// Every key of the store with its value as text: compared before and after,
// it shows whether anything was saved.
inline QMap<QString, QString> storedSettings()
{
    QSettings settings;
    QMap<QString, QString> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

// An options widget of the profile with the pages addPages gives it, shown
// and loaded, as the options window opens it.
inline OptionsWidget* showOptionsWidget(Profile* profile,
                                        const std::function<void(OptionsWidget*)>& addPages,
                                        const QSize& size = QSize(900, 700))
{
    auto* widget = new OptionsWidget(profile);
    addPages(widget);
    widget->resize(size);
    widget->show();
    QCoreApplication::processEvents();
    return widget;
}
