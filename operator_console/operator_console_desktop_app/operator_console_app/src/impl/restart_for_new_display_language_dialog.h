#pragma once

#include "message_box/m_message_box.h"

class MButton;

namespace operator_console_app_impl {

// Asks whether to rebuild the windows in the newly stored display language
// now; the process lives on either way.
class RestartForNewDisplayLanguageDialog : public MMessageBox
{
public:
    explicit RestartForNewDisplayLanguageDialog(QWidget* parent);

    MButton* restartNowButton() const { return m_restartNowButton; }
    MButton* restartLaterButton() const { return m_restartLaterButton; }

private:
    MButton* m_restartNowButton;
    MButton* m_restartLaterButton;
};

} // namespace operator_console_app_impl
