#pragma once

#include <QAbstractButton>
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

// Answers the next modal message box with one of its buttons once its loop
// runs, keeping its text in `seen`; nothing is kept when no box opens.
inline void answerNextModalBox(QMessageBox::StandardButton button, QStringList* seen)
{
    QTimer::singleShot(0, [button, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->button(button))
            return;
        *seen << box->text();
        box->button(button)->click();
    });
}
