#pragma once

#include "ui_prefs/ui_prefs_event.h"

#include <QObject>
#include <QSize>
#include <QString>

class QTimer;
class QWidget;

// Restores a top-level window's geometry and state at its first show and
// saves them whenever they change: at once on hide, close and state changes,
// 500 ms after the last move or resize. Sizes at 96 DPI; a negative one means
// the window's own size hint.
class WidgetUiPrefsKeeper : public QObject
{
    Q_OBJECT

public:
    WidgetUiPrefsKeeper(const QString& profileName, const QString& name, const QSize& defaultSize,
                        const QSize& minimumSize, QWidget* window);
    WidgetUiPrefsKeeper(const QString& profileName, const QString& name, QWidget* window);
    ~WidgetUiPrefsKeeper() override;

    // Restores now, for a window about to show: laid out once, at its size,
    // where the first show's restoring would lay it out again. The first
    // show then restores nothing.
    void restoreBeforeFirstShow();

signals:
    void uiPrefsEvent(UiPrefsEvent event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void saveStateAndGeometry();
    void loadStateAndGeometry();

private:
    QString m_profileName;
    QString m_name;
    QSize m_defaultSize;
    QSize m_minimumSize;
    QWidget* m_window;
    QTimer* m_saveTimer;
    bool m_loaded = false;
};
