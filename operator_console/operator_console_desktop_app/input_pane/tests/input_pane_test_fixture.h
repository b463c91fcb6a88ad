#pragma once

#include "impl/input_pane_buttons.h"
#include "impl/input_pane_impl.h"
#include "impl/tool_bar.h"
#include "impl/tool_bar_button.h"
#include "text_message_editor.h"

#include "chat_server_event_feeder.h"
#include "fake_network.h"
#include "model.h"
#include "my_operator_permissions.h"
#include "room.h"
#include "room_pool.h"
#include "test_action_sets.h"
#include "view_context.h"
#include "view_context_fixture.h"

#include <QCoreApplication>
#include <QWidget>

// One open profile logged in as operator number 1 in session 10, allowed to
// edit its messages, with the server's room and message events fed in as the
// connection would hand them over.
namespace input_pane_test {

constexpr qint64 mySession = 10;
constexpr qint64 roomA = 100;
constexpr qint64 roomB = 200;

struct PaneFixture
{
    PaneFixture()
        : feeder(views.context()->chatServerEventHandler())
    {
        views.logIn(mySession);
        model()->myOperatorPermissions()->setEditMessages(true);
        windowActions = new TestMainWindowActions(views.window());
        views.context()->setMainWindowActions(windowActions);
        window.resize(640, 200);
    }

    ViewContext* context() const { return views.context(); }
    Model* model() const { return views.context()->model(); }
    FakeNetwork* network() const { return views.network(); }
    Room* room(qint64 roomId) const { return model()->roomPool()->findRoomById(roomId); }

    // status: "regular", "visitor-calling" or "visitor-missed"; relation:
    // "talker" or "monitor".
    void addRoom(qint64 roomId, const QString& status = QStringLiteral("regular"),
                 const QString& relation = QStringLiteral("talker"))
    {
        feeder.feed(QStringLiteral("StartRoomStateLoadingEvent"),
                    {QString::number(roomId), QStringLiteral("Room %1").arg(roomId), QString(),
                     status, QString(), relation});
        feeder.feed(QStringLiteral("EndRoomStateLoadingEvent"));
    }

    // A message the operator sent earlier from this session.
    void addOwnMessage(qint64 roomId, qint64 textMessageId, const QString& text)
    {
        feeder.feed(QStringLiteral("MessageCreatedEvent"),
                    {QString::number(textMessageId), QString::number(roomId),
                     QStringLiteral("5000"), QString::number(mySession), QStringLiteral("Ann"),
                     QStringLiteral("1"), text, QStringLiteral("operator"), QString(), QString(),
                     QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("1")});
    }

    // A pane of the room in the test's window, shown when asked.
    input_pane_impl::InputPaneImpl* makePane(qint64 roomId, bool shown = false)
    {
        auto* pane = new input_pane_impl::InputPaneImpl(roomId, context(), &window);
        pane->setGeometry(0, 0, 640, 200);
        if (shown) {
            window.show();
            pane->show();
            QCoreApplication::processEvents();
        }
        return pane;
    }

    ViewContextFixture views;
    ChatServerEventFeeder feeder;
    TestMainWindowActions* windowActions;
    // Declared last: the panes go before the context they watch.
    QWidget window;
};

inline QString editorText(input_pane_impl::InputPaneImpl* pane)
{
    return pane->textMessageEditor()->messageText();
}

} // namespace input_pane_test
