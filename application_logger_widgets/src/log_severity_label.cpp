/*
 * Shows a severity by name and lets a click change it. Each menu entry carries its severity as an
 * int in the action's data, which the group's triggered signal brings back to setSeverity(). The
 * menu and outside callers thus both pass through setSeverity(), which keeps value and text in
 * step.
 */
#include "log_severity_label.h"

#include "application_logger_texts.h"

#include "fonts/typography.h"

#include "mmenu/m_menu.h"

#include <QAction>
#include <QActionGroup>

LogSeverityLabel::LogSeverityLabel(QWidget* parent)
    : MLabel(parent)
{
    setClickable(true);
    Typography::scaleWidgetFont(1.25, this);
    setText(ApplicationLoggerTexts::severityName(m_severity));
    connect(this, &MLabel::clicked, this, &LogSeverityLabel::showSeverityMenu);
}

LogSeverityLabel::~LogSeverityLabel() = default;

void LogSeverityLabel::setSeverity(LogSeverity severity)
{
    // Picking the entry already checked ends here, without changed().
    if (severity == m_severity)
        return;
    // Stored before changed() goes out, so a slot that reads severity() gets the new value.
    m_severity = severity;
    setText(ApplicationLoggerTexts::severityName(severity));
    emit changed();
}

MMenu* LogSeverityLabel::showSeverityMenu()
{
    auto* menu = new MMenu(this);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const LogSeverity& severity : LogSeverity::values()) {
        auto* action = new QAction(ApplicationLoggerTexts::severityName(severity), menu);
        action->setData(severity.intValue());
        action->setCheckable(true);
        action->setChecked(severity == m_severity);
        group->addAction(action);
        menu->addAction(action);
    }
    connect(group, &QActionGroup::triggered, this, &LogSeverityLabel::onSeverityActionTriggered);
    menu->popup();
    return menu;
}

void LogSeverityLabel::onSeverityActionTriggered(QAction* action)
{
    setSeverity(LogSeverity::fromInt(action->data().toInt()));
}
