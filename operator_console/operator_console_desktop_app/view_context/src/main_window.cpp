#include "main_window.h"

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
    return property(gentleDeletionProperty).isValid();
}

void MainWindow::setGentleDeletionInProgress()
{
    setProperty(gentleDeletionProperty, true);
}

#include "moc_main_window.cpp"
