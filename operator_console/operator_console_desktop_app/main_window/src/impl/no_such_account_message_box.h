#pragma once

#include "impl/login_error_message_box.h"

namespace main_window_impl {

// The dispatcher does not know the account: names it, gives advice and links
// to the dispatcher's page about it (only a web address becomes a link).
class NoSuchAccountMessageBox : public LoginErrorMessageBox
{
    Q_OBJECT

public:
    NoSuchAccountMessageBox(const QString& accountName, const QString& moreInfoUrl,
                            ViewContext* context);
};

} // namespace main_window_impl
