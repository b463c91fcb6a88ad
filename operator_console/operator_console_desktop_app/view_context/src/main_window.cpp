#include "main_window.h"

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{}

MainWindow::~MainWindow() = default;

#include "moc_main_window.cpp"
