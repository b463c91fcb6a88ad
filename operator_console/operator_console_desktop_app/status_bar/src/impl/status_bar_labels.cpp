/*
 * Implements the labels of the status bar, each of which sets itself up in its constructor and
 * then refreshes on signals from the model, the network or a watcher. The count labels share one
 * path: followEvents() ties the events to updateText(), which asks isShown() and then either
 * writes currentText() or clears and hides the label. Subclasses supply only the condition and the
 * text.
 */
#include "impl/status_bar_labels.h"

#include "impl/lock_icon.h"
#include "status_bar_texts.h"

#include "billing_message.h"
#include "model.h"
#include "model_event.h"
#include "my_display_presence_status_watcher.h"
#include "my_operator_permissions.h"
#include "network.h"
#include "network_diagnostics.h"
#include "operator_pool.h"
#include "room_pool.h"
#include "view_context.h"
#include "visitor_pool.h"

#include "graphics/dpi_info.h"
#include "icons/svg_icon.h"
#include "links/link_opener.h"
#include "palette/m_palette.h"

#include <QImage>
#include <QPixmap>
#include <QUrl>

namespace status_bar_impl {

namespace {

bool isLoggedIn(const Network* network)
{
    return network->networkState() == NetworkState::LoggedIn;
}

// The caption brings its own colon: "My Chats:" and 2 give "My Chats: 2".
QString countText(const QString& caption, qint64 count)
{
    return caption + QLatin1Char(' ') + QString::number(count);
}

// Runs `update` on the model events of the given types and on every change
// of the network state.
template <typename Label, typename Update>
void followEvents(Label* label, ViewContext* viewContext, QList<ModelEventType> types,
                  Update update)
{
    // The label is the context object of both connections, so Qt drops them when it is destroyed
    // and `update`, which holds a pointer to it, does not run afterwards.
    QObject::connect(viewContext->model(), &Model::modelEvent, label,
                     [types, update](const ModelEvent& event) {
                         if (types.contains(event.type()))
                             update();
                     });
    // Whether a count is shown depends on being logged in, so a state change alone has to refresh
    // it, even when the model reports nothing.
    QObject::connect(viewContext->network(), &Network::networkEvent, label,
                     [update](const NetworkEvent& event) {
                         if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
                             update();
                     });
}

// A change of relation can move a room from one count to another without any room being created or
// deleted.
const QList<ModelEventType> roomEvents{ModelEventType::RoomDeleted, ModelEventType::RoomCreated,
                                       ModelEventType::RoomRelationTypeChanged};

} // namespace

BillingMessageLabel::BillingMessageLabel(Model* model, QWidget* parent)
    : QLabel(parent)
    , m_model(model)
{
    // Fixed, so that Qt does not guess the format from the content and the style block written by
    // refresh() is read as markup.
    setTextFormat(Qt::RichText);
    // Text from the server: its links go only where the shared opener allows.
    connect(this, &QLabel::linkActivated, this,
            [](const QString& link) { LinkOpener::open(QUrl(link, QUrl::TolerantMode)); });
    connect(model, &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::BillingMessagesChanged)
            refresh();
    });
    // The link colour is written into the text itself, so a new palette needs the text built
    // again.
    connect(MPalette::forObject(this), &MPalette::changed, this, &BillingMessageLabel::refresh);
    refresh();
}

// Takes the custom message, or the default one if the custom text is empty. With neither, the
// label gets an empty string instead of a lone style block, and is hidden.
void BillingMessageLabel::refresh()
{
    const BillingMessageList& messages = m_model->billingMessages();
    QString text = messages.find(BillingMessageType::Custom).text();
    if (text.isEmpty())
        text = messages.find(BillingMessageType::Default).text();
    // Qt colours links when it reads the text, from the application's palette:
    // the window's link colour comes with the text.
    setText(text.isEmpty()
                ? QString()
                : QStringLiteral("<style>a {color: ") + MPalette::forObject(this)->link().name() +
                      QStringLiteral(";}</style>") + text);
    setVisible(!text.isEmpty());
}

// Does not call updateText(): while this constructor runs, virtual calls do not reach the
// subclass, and currentText() has no body here. Each subclass therefore makes the first call at
// the end of its own constructor.
CountLabel::CountLabel(ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_viewContext(viewContext)
{}

bool CountLabel::isShown() const
{
    return isLoggedIn(m_viewContext->network());
}

// Clears the text as well as hiding the label, so no count from an earlier session stays behind in
// text().
void CountLabel::updateText()
{
    const bool shown = isShown();
    if (shown)
        setText(currentText());
    else
        clear();
    setVisible(shown);
}

MyChatsLabel::MyChatsLabel(ViewContext* viewContext, QWidget* parent)
    : CountLabel(viewContext, parent)
{
    followEvents(this, viewContext, roomEvents, [this] { updateText(); });
    updateText();
}

QString MyChatsLabel::currentText() const
{
    return countText(
        StatusBarTexts::myChats(),
        m_viewContext->model()->roomPool()->countRoomsByRelationType(RoomRelationType::Talker));
}

// Also follows the permissions, because isShown() depends on them: granting or withdrawing the
// right has to show or hide the label without any change to the rooms.
MonitoredChatsLabel::MonitoredChatsLabel(ViewContext* viewContext, QWidget* parent)
    : CountLabel(viewContext, parent)
{
    followEvents(this, viewContext,
                 roomEvents + QList<ModelEventType>{ModelEventType::MyOperatorPermissionsChanged},
                 [this] { updateText(); });
    updateText();
}

bool MonitoredChatsLabel::isShown() const
{
    // Narrows the base condition and does not replace it; an override that left out the base call
    // would show a count while logged out.
    return CountLabel::isShown() && m_viewContext->model()->myOperatorPermissions()->monitorChats();
}

QString MonitoredChatsLabel::currentText() const
{
    return countText(
        StatusBarTexts::monitoredChats(),
        m_viewContext->model()->roomPool()->countRoomsByRelationType(RoomRelationType::Monitor));
}

VisitorsLabel::VisitorsLabel(ViewContext* viewContext, QWidget* parent)
    : CountLabel(viewContext, parent)
{
    followEvents(this, viewContext, {ModelEventType::VisitorPoolUpdated}, [this] { updateText(); });
    updateText();
}

bool VisitorsLabel::isShown() const
{
    return CountLabel::isShown() && m_viewContext->model()->visitorPool()->isVisitorMonitoringOn();
}

QString VisitorsLabel::currentText() const
{
    const VisitorPool* pool = m_viewContext->model()->visitorPool();
    const qint64 percent = pool->loadingProgressPercent();
    // At 100 percent the plain count is shown even if the pool still says it is loading. At 37 the
    // text is "Visitors: Loading 37%...".
    if (pool->isLoading() && percent != 100)
        return StatusBarTexts::visitorsLoading() + QLatin1Char(' ') + QString::number(percent) +
               QStringLiteral("%...");
    return countText(StatusBarTexts::visitors(), pool->visitors().size());
}

OnlineOperatorsLabel::OnlineOperatorsLabel(ViewContext* viewContext, QWidget* parent)
    : CountLabel(viewContext, parent)
{
    followEvents(this, viewContext, {ModelEventType::OperatorPoolUpdated},
                 [this] { updateText(); });
    updateText();
}

QString OnlineOperatorsLabel::currentText() const
{
    return countText(StatusBarTexts::onlineOperators(),
                     m_viewContext->model()->operatorPool()->countOperatorsByPresenceStatus(
                         OperatorPresenceStatus::Online));
}

// Listens to the watcher alone and has no login condition, so it also shows a status such as
// "Offline" when the counts are hidden.
MyPresenceStatusLabel::MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_viewContext(viewContext)
{
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext),
            &MyDisplayPresenceStatusWatcher::changed, this, [this] { updateText(); });
    updateText();
}

void MyPresenceStatusLabel::updateText()
{
    setText(StatusBarTexts::status() + QLatin1Char(' ') +
            MyDisplayPresenceStatusWatcher::instance(m_viewContext)
                ->displayPresenceStatus()
                .displayName());
}

SslSecuredLabel::SslSecuredLabel(Network* network, QWidget* parent)
    : QLabel(parent)
    , m_network(network)
{
    // Drawn once, for the resolution the label has at construction; later updates only change its
    // visibility.
    setPixmap(
        QPixmap::fromImage(lockIcon().toImage(QSizeF(16, 16), DpiInfo(this), Qt::KeepAspectRatio)));
    setToolTip(StatusBarTexts::secure());
    const auto update = [this] { setVisible(m_network->isSslSecured()); };
    // The secured flag is read again only on a change of the network state, so a source that
    // changes the flag has to do so before it announces the new state.
    connect(network, &Network::networkEvent, this, [update](const NetworkEvent& event) {
        if (event.type() == NetworkEvent::TypeNetworkStateChangedNetworkEvent)
            update();
    });
    update();
}

NetworkDiagnosticsLabel::NetworkDiagnosticsLabel(Network* network, QWidget* parent)
    : MLabel(parent)
{
    NetworkDiagnostics* diagnostics = network->networkDiagnostics();
    // Captured by value and used twice: as the handler of the signal, which outlives this
    // constructor, and for the first text.
    const auto update = [this, diagnostics] { setText(diagnostics->reportText()); };
    connect(diagnostics, &NetworkDiagnostics::changed, this, update);
    update();
}

} // namespace status_bar_impl
