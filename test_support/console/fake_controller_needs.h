/*
 * Answers the controller's questions about the login and the away settings from public fields, and
 * keeps its notices to the operator in a list. The getters read the fields at each call, so a
 * change made in the middle of a test shows in the next answer.
 */
#pragma once

#include "controller_needs.h"

#include <QList>
#include <QPair>

// Settings a test sets directly, and the notices the controller gave the operator.
class FakeControllerNeeds : public ControllerNeeds
{
    Q_OBJECT

public:
    FakeControllerNeeds(Model* model, Network* network)
        : ControllerNeeds(model, network, nullptr)
    {}

    QString companyLogin() const override { return m_companyLogin; }
    QString operatorLogin() const override { return m_operatorLogin; }
    QString operatorPassword() const override { return m_operatorPassword; }
    bool isShowAwayWhenInactive() const override { return m_showAwayWhenInactive; }
    int showAwayWhenInactiveMinutes() const override { return m_showAwayWhenInactiveMinutes; }
    bool isShowAwayWhenLogin() const override { return m_showAwayWhenLogin; }
    bool isShowAwayWhenScreenSaverIsActive() const override { return m_showAwayWhenScreenSaver; }
    bool isShowAwayWhenSystemIsLocked() const override { return m_showAwayWhenLocked; }

    void informUser(const QString& title, const QString& text) override
    {
        // Notices are kept in the order given, repeated ones included, so a test can count them.
        m_notices.append({title, text});
    }

    QString m_companyLogin = QStringLiteral("acme");
    QString m_operatorLogin = QStringLiteral("ann");
    QString m_operatorPassword = QStringLiteral("s3cret pass");
    bool m_showAwayWhenInactive = true;
    // In minutes, while the test case's idle time is in milliseconds: 15 minutes are 900,000
    // there.
    int m_showAwayWhenInactiveMinutes = 15;
    bool m_showAwayWhenLogin = false;
    bool m_showAwayWhenScreenSaver = false;
    bool m_showAwayWhenLocked = false;
    // Title and text of each notice.
    QList<QPair<QString, QString>> m_notices;
};
