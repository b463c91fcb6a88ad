#pragma once

#include "application_config.h"

#include <QCoreApplication>

#include <memory>

// The application's configuration for tests that build views which register
// their settings sections in it (the operator list does). Kept by the test
// object, so it outlives every view the test builds.
inline std::unique_ptr<ApplicationConfig> makeViewsTestConfig()
{
    QCoreApplication::setOrganizationName(QStringLiteral("QuillmereTest"));
    return std::make_unique<ApplicationConfig>();
}
