#pragma once

#include <QWidget>

class ViewContext;

namespace intro_page_impl {

// After a failed connection: the time, the connection's last errors, what to
// try, and the login button counting down to the next attempt. Its text is
// fixed when it is built.
class TemporaryFailureOfflinePage : public QWidget
{
    Q_OBJECT

public:
    TemporaryFailureOfflinePage(ViewContext* context, QWidget* parent);

    // The browser's body as built.
    static QString bodyHtml(ViewContext* context);

private:
    ViewContext* m_viewContext;
};

} // namespace intro_page_impl
