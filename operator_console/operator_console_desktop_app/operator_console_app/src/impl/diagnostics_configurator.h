#pragma once

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

// Applies the diagnostics settings: the logger's configuration (stored
// defaults where the stored one is missing or unreadable) and the test-case
// overrides, which only a program started with "--diagnostics" takes.
class DiagnosticsConfigurator : public QObject
{
public:
    explicit DiagnosticsConfigurator(QObject* parent);

    void configure();

private:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

} // namespace operator_console_app_impl
