/*
 * Marks a window as closing and asks before waiting texts are lost; neither step closes the window
 * itself.
 */
#include "main_window.h"

#include "view_context.h"
#include "view_context_texts.h"
#include "waiting_texts.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QVariant>

namespace {

const char* const gentleDeletionProperty = "IsGentleDeletionInProgress";

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{}

MainWindow::~MainWindow() = default;

bool MainWindow::isGentleDeletionInProgress() const
{
    // Presence is the flag: an unset dynamic property reads as an invalid QVariant, so even a
    // stored false would count as closing.
    return property(gentleDeletionProperty).isValid();
}

void MainWindow::setGentleDeletionInProgress()
{
    setProperty(gentleDeletionProperty, true);
}

bool MainWindow::mayCloseMainWindow()
{
    if (viewContext()->waitingTexts()->totalCount() == 0)
        return true;
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    ViewContextTexts::closeWithUndeliveredTexts(),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    // Enter and Escape both keep the window.
    box.setDefaultButton(QMessageBox::No);
    // exec() runs a nested event loop, so texts may still go out before the answer.
    return box.exec() == QMessageBox::Yes;
}

#include "moc_main_window.cpp"
