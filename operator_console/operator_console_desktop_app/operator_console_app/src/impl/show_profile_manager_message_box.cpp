/*
 * Shows a topmost box offering to open the profile manager or to close, and asks the application
 * object for the manager if that button was clicked.
 */
#include "impl/show_profile_manager_message_box.h"

#include "operator_console_app_texts.h"

#include <QCoreApplication>
#include <QPushButton>

namespace operator_console_app_impl {

ShowProfileManagerMessageBox::ShowProfileManagerMessageBox(QWidget* parent)
    : QMessageBox(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(OperatorConsoleAppTexts::operatorConsoleAlreadyRunning());
    setTextFormat(Qt::PlainText);
    setText(OperatorConsoleAppTexts::cannotRunMoreThanOneInstance());
    setInformativeText(OperatorConsoleAppTexts::severalProfilesHint());
    setIcon(QMessageBox::NoIcon);
    m_openProfileManagerButton =
        addButton(OperatorConsoleAppTexts::openProfileManager(), QMessageBox::AcceptRole);
    m_closeButton = addButton(OperatorConsoleAppTexts::close(), QMessageBox::RejectRole);
    setDefaultButton(m_openProfileManagerButton);
}

// The box deletes itself afterwards, so it must be created with new and not be used once control
// returns to the event loop.
int ShowProfileManagerMessageBox::exec()
{
    const int result = QMessageBox::exec();
    // With custom buttons the value from exec does not identify the choice, so the clicked button
    // is compared.
    if (clickedButton() == m_openProfileManagerButton)
        QMetaObject::invokeMethod(QCoreApplication::instance(), "showProfileManager");
    deleteLater();
    return result;
}

} // namespace operator_console_app_impl
