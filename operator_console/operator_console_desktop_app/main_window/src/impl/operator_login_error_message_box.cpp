#include "impl/operator_login_error_message_box.h"

#include "main_window_texts.h"

#include "html_util/html_util.h"

namespace main_window_impl {

OperatorLoginErrorMessageBox::OperatorLoginErrorMessageBox(const QString& errorText,
                                                           ViewContext* context)
    : LoginErrorMessageBox(context, Retry::Direct)
{
    setWindowTitle(MainWindowTexts::operatorLoginError());
    // The server's text is plain text, whatever it holds.
    setText(HtmlUtil::escape(errorText));
}

} // namespace main_window_impl
