#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Shows and hides secondary windows together with their master window. The
// window activated last ends on top and active when the master is shown.
class WindowShowHideRepeater : public QObject
{
    Q_OBJECT

public:
    // The master's repeater, created on first use as the master's child.
    static WindowShowHideRepeater* instance(QWidget* masterWindow);

    explicit WindowShowHideRepeater(QWidget* masterWindow);
    ~WindowShowHideRepeater() override;

    void addSlaveWindow(QWidget* slaveWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAll();

    QWidget* m_masterWindow;
    // The master first, then the slaves; reordered from least to most
    // recently activated.
    QList<QWidget*> m_windows;
    bool m_showInProgress = false;
};
