#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Accepts the next modal message box once its loop runs, keeping its title
// and text in `seen`; nothing is kept when no box opens.
inline void acceptNextModalBox(QStringList* seen)
{
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *seen << box->windowTitle() << box->text();
        box->accept();
    });
}
