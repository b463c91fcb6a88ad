#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Profile;

namespace operator_console_app_impl {

// Gives the live-update service its configuration, with the accounts of all
// profiles, at start and after every change of any profile.
class LiveUpdateConfigurator : public QObject
{
public:
    explicit LiveUpdateConfigurator(QObject* parent);

    void configure();

    // "c1;c2:o1,o2": each company login once, in order, with its operator
    // logins, each once, in order; logins are trimmed, and empty ones add nothing.
    static QString accountsText(const QList<Profile*>& profiles);
};

} // namespace operator_console_app_impl
