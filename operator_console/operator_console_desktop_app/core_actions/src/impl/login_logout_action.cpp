#include "impl/login_logout_action.h"

#include "core_actions_texts.h"
#include "impl/maker_web_pages.h"
#include "impl/operator_login_dialog.h"

#include "live_update.h"
#include "main_window.h"
#include "network.h"
#include "view_commons_texts.h"
#include "view_context.h"

#include "html_util/html_util.h"
#include "links/link_opener.h"
#include "palette/m_palette.h"
#include "tool_widget/tool_widget.h"
#include "widget_util/widget_util.h"

#include <QDebug>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>

namespace core_actions_impl {

LoginLogoutAction::LoginLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
{
    setText(textForNetworkState());
    setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    setShortcutContext(Qt::WindowShortcut);
    // The shortcut works in the whole window, whether a menu shows the action or not.
    if (MainWindow* mainWindow = viewContext->mainWindow())
        mainWindow->addAction(this);
    connect(viewContext->network(), &Network::networkEvent, this,
            [this](const NetworkEvent& event) {
                if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                    setText(textForNetworkState());
            });
    connect(this, &QAction::triggered, this, &LoginLogoutAction::onTriggered);
}

QString LoginLogoutAction::textForNetworkState() const
{
    const NetworkState state = m_viewContext->network()->networkState();
    switch (state.toInt()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return ViewCommonsTexts::login();
    case NetworkState::LoggedIn:
        return ViewCommonsTexts::logout();
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::Reconnecting:
        return ViewCommonsTexts::cancelLogin();
    }
    qCritical().noquote() << "Unhandled NetworkState:" << state.name();
    return QString();
}

QString LoginLogoutAction::obsoleteVersionMessageText()
{
    const QString address = HtmlUtil::escape(MakerWebPages::chatAppsPage().toString());
    return QStringLiteral("<b>") + CoreActionsTexts::versionIsObsolete() +
           QStringLiteral("</b><br><br><br>") + CoreActionsTexts::downloadLatestVersion() +
           QStringLiteral("<br>&nbsp;") + CoreActionsTexts::useHelpMenu() +
           QStringLiteral("<br>&nbsp;") + CoreActionsTexts::useMainToolBarButton() +
           QStringLiteral("<br>&nbsp;") + CoreActionsTexts::visitChatAppsPage() +
           QStringLiteral(" <a href='") + address + QStringLiteral("'>") + address +
           QStringLiteral("</a>.");
}

void LoginLogoutAction::onTriggered()
{
    if (LiveUpdate::instance()->isCriticalUpdateDetected()) {
        showObsoleteVersionMessage();
        return;
    }
    Network* network = m_viewContext->network();
    if (network->networkState().isOffline()) {
        MainWindow* mainWindow = m_viewContext->mainWindow();
        ToolWidget::open(new OperatorLoginDialog(m_viewContext), mainWindow, ToolWidgetParams());
        WidgetUtil::bringToFront(mainWindow);
        return;
    }
    // Logged in this logs out; on the way in it cancels the login.
    network->logout();
}

void LoginLogoutAction::showObsoleteVersionMessage()
{
    // Not modal: the trigger may come from the handling of a network event.
    // One message at a time; another trigger brings it back to the front.
    if (m_obsoleteVersionMessage) {
        WidgetUtil::bringToFront(m_obsoleteVersionMessage);
        return;
    }
    auto* message = new QMessageBox;
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowModality(Qt::NonModal);
    // A window of its own, in the colours of the window it speaks for.
    const MPalette* palette = MPalette::forObject(m_viewContext->mainWindow());
    QPalette colours = palette->palette();
    colours.setColor(QPalette::Link, palette->link());
    message->setPalette(colours);
    message->setIcon(QMessageBox::Information);
    message->setWindowTitle(ViewCommonsTexts::information());
    message->setTextFormat(Qt::RichText);
    // Qt colours links when it reads the text, from the application's palette:
    // the window's link colour comes with the text.
    message->setText(QStringLiteral("<style>a {color: ") + palette->link().name() +
                     QStringLiteral(";}</style>") + obsoleteVersionMessageText());
    message->setStandardButtons(QMessageBox::Ok);
    // Its link goes to the shared opener like every other link.
    if (auto* label = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setOpenExternalLinks(false);
        connect(label, &QLabel::linkActivated, label,
                [](const QString& link) { LinkOpener::open(QUrl(link)); });
    }
    connect(message, &QMessageBox::finished, LiveUpdate::instance(),
            [] { LiveUpdate::instance()->startManualCheckForUpdate(); });
    // Without a parent it would outlive the window it speaks for.
    connect(this, &QObject::destroyed, message, &QObject::deleteLater);
    m_obsoleteVersionMessage = message;
    message->show();
}

} // namespace core_actions_impl
