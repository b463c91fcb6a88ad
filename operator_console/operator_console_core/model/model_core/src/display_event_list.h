#pragma once

#include "display_event.h"

#include <QList>
#include <QObject>

class ModelEvent;

// The notices of the events view, oldest first. Survives the model's clearing,
// so the notices of earlier logins stay for the life of the window.
class DisplayEventList : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype maxDisplayEventCount = 1024;

    explicit DisplayEventList(QObject* parent = nullptr);

    // Appends; beyond the bound the oldest go.
    void addDisplayEvent(const QString& text, DisplayEventType type);
    void addInfoDisplayEvent(const QString& text) { addDisplayEvent(text, DisplayEventType::Info); }
    void addWarningDisplayEvent(const QString& text)
    {
        addDisplayEvent(text, DisplayEventType::Warning);
    }

    const QList<DisplayEvent>& displayEvents() const { return m_displayEvents; }

signals:
    void modelEvent(const ModelEvent& event);

private:
    QList<DisplayEvent> m_displayEvents;
};
