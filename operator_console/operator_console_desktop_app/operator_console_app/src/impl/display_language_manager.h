#pragma once

#include <QObject>

class ConfigUpdatedEvent;

namespace operator_console_app_impl {

// Makes the stored display language current at start (the first read of the
// configuration), and offers to rebuild the windows when it changes.
class DisplayLanguageManager : public QObject
{
    Q_OBJECT

public:
    explicit DisplayLanguageManager(QObject* parent);

private slots:
    void onConfigUpdated(const ConfigUpdatedEvent& event);
};

} // namespace operator_console_app_impl
