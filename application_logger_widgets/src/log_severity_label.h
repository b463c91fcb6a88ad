#pragma once

#include "log_severity.h"
#include "mlabel/m_label.h"

class MMenu;
class QAction;

// The current log severity as a clickable label; a click offers the five
// severities in a menu.
class LogSeverityLabel : public MLabel
{
    Q_OBJECT

public:
    explicit LogSeverityLabel(QWidget* parent = nullptr);
    ~LogSeverityLabel() override;

    LogSeverity severity() const { return m_severity; }
    void setSeverity(LogSeverity severity);

    // Built anew on every click; the menu deletes itself when it goes.
    MMenu* showSeverityMenu();

signals:
    void changed();

private:
    void onSeverityActionTriggered(QAction* action);

    LogSeverity m_severity = LogSeverity::Debug;
};
