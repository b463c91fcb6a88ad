#pragma once

#include <QMessageBox>

class QPushButton;

namespace operator_console_app_impl {

// What the running console shows when it is started a second time: several
// accounts run side by side as profiles, so it offers the profile manager.
class ShowProfileManagerMessageBox : public QMessageBox
{
public:
    explicit ShowProfileManagerMessageBox(QWidget* parent);

    // Opens the profile manager when asked to, then deletes the box later.
    int exec() override;

    QPushButton* openProfileManagerButton() const { return m_openProfileManagerButton; }
    QPushButton* closeButton() const { return m_closeButton; }

private:
    QPushButton* m_openProfileManagerButton;
    QPushButton* m_closeButton;
};

} // namespace operator_console_app_impl
