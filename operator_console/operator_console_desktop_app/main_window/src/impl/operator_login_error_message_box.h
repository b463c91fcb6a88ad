#pragma once

#include "impl/login_error_message_box.h"

namespace main_window_impl {

// The chat server refused the operator's login: shows its reason as it came.
class OperatorLoginErrorMessageBox : public LoginErrorMessageBox
{
    Q_OBJECT

public:
    OperatorLoginErrorMessageBox(const QString& errorText, ViewContext* context);
};

} // namespace main_window_impl
