#pragma once

#include "mmenu/m_menu.h"

#include <QString>
#include <QStringList>

namespace options_dialog_impl {

// The audio outputs present, by description, the chosen one checked; a
// chosen output that is gone stays at the top, checked and greyed. Follows
// the system's outputs while open and deletes itself after a pick.
class SelectSpeakerOptionMenu : public MMenu
{
    Q_OBJECT

public:
    SelectSpeakerOptionMenu(const QString& currentDeviceName, QWidget* parent);

    // The default output first, then the others in the system's order, each
    // description once.
    static QStringList availableDeviceNames();

    // The entries as shown, and the title above them.
    const QList<QAction*>& deviceActions() const { return m_actions; }
    const QString& title() const { return m_title; }

signals:
    void changed(QString deviceName);

private slots:
    void refresh();
    void onActionTriggered();

private:
    QString m_currentDeviceName;
    QList<QAction*> m_actions;
    QString m_title;
};

} // namespace options_dialog_impl
