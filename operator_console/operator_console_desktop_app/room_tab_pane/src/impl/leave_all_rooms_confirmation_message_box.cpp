#include "impl/leave_all_rooms_confirmation_message_box.h"

#include "main_window.h"
#include "view_context.h"

#include "html_util/html_util.h"
#include "mbutton/m_button.h"

#include <QTimer>

namespace room_tab_pane_impl {

LeaveAllRoomsConfirmationMessageBox::LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
    , m_viewContext(viewContext)
    , m_yesButton(new MButton(QStringLiteral("Yes"), this))
    , m_noButton(new MButton(QStringLiteral("No"), this))
{
    const QString question = QStringLiteral("Are you sure you want to close all rooms?");
    setWindowTitle(question);
    setText(HtmlUtil::escape(question));
    setButtons({m_yesButton, m_noButton});
    connect(m_yesButton, &QPushButton::clicked, this, [this] {
        m_viewContext->leaveAllRooms();
        deleteLater();
    });
    connect(m_noButton, &QPushButton::clicked, this, &QObject::deleteLater);
    // The host takes the focus when it shows the box: take it on the next turn.
    QTimer::singleShot(0, m_yesButton, [this] { m_yesButton->setFocus(Qt::OtherFocusReason); });
}

} // namespace room_tab_pane_impl
