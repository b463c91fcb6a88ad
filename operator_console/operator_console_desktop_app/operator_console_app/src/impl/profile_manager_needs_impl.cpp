/*
 * Carries out what the profile manager window asks for by passing requests on to the options
 * dialog, the main window registry and Qt's event queue. It keeps no state of its own besides a
 * guarded pointer to the registry.
 */
#include "impl/profile_manager_needs_impl.h"

#include "impl/main_window_registry.h"
#include "operator_console_app_texts.h"

#include "login_config.h"
#include "main_window.h"
#include "options_dialog.h"

#include "widget_util/widget_util.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QWidget>

namespace operator_console_app_impl {

ProfileManagerNeedsImpl::ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent)
    : ProfileManagerNeeds(parent)
    , m_registry(registry)
{}

void ProfileManagerNeedsImpl::showOptions(Profile* profile)
{
    OptionsDialog::instance()->popup(profile, QString());
}

void ProfileManagerNeedsImpl::showMainWindow(Profile* profile)
{
    // The pointer is null once the registry is destroyed, and the request is then ignored.
    // Otherwise an open window is reused or a new one made.
    if (m_registry)
        WidgetUtil::bringToFront(m_registry->openMainWindow(profile));
}

void ProfileManagerNeedsImpl::popupContextMenuAtCursor(Profile* profile)
{
    Q_UNUSED(profile);
    const QPoint globalPos = QCursor::pos();
    QWidget* widget = QApplication::widgetAt(globalPos);
    if (!widget)
        return;
    // Posted, not sent: the widget handles it later from the event loop, and the queue owns and
    // deletes the event, so it must be allocated with new.
    QCoreApplication::postEvent(widget, new QContextMenuEvent(QContextMenuEvent::Mouse,
                                                              widget->mapFromGlobal(globalPos),
                                                              globalPos, Qt::NoModifier));
}

QString ProfileManagerNeedsImpl::loginInfoText(Profile* profile)
{
    const LoginConfig login = LoginConfig::getFrom(profile);
    const QString text = login.m_szCompanyLogin + QStringLiteral(" - ") + login.m_szOperatorLogin;
    // With both logins empty only the separator is left, which becomes an empty text. A single
    // missing login keeps it, as in "acme - ".
    return text == QLatin1String(" - ") ? QString() : text;
}

QString ProfileManagerNeedsImpl::newProfileHintText()
{
    return OperatorConsoleAppTexts::newProfileHint();
}

} // namespace operator_console_app_impl
