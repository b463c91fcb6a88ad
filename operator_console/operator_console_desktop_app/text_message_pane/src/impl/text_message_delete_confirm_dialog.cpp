/*
 * Asks for a yes or no before one message, named by its room and message ids, is deleted. A yes
 * click sends the delete command through the controller and then schedules the box's own deletion;
 * a no click only schedules the deletion. The operator's delete permission is read at construction
 * and again at each permission change event, and switches the whole box on or off. Because it ends
 * itself with deleteLater(), the dialog has to be created with new.
 */
#include "impl/text_message_delete_confirm_dialog.h"

#include "text_message_pane_texts.h"

#include "controller.h"
#include "model.h"
#include "model_event.h"
#include "model_event_type.h"
#include "my_operator_permissions.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"

namespace text_message_pane_impl {

TextMessageDeleteConfirmDialog::TextMessageDeleteConfirmDialog(ViewContext* viewContext,
                                                               qint64 roomId, qint64 textMessageId,
                                                               QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    setWindowTitle(TextMessagePaneTexts::messageDeletionConfirmation());
    // The text is HTML, so both strings are escaped: a "<" in one shows as a character instead of
    // opening a tag. A div for each puts them on separate lines.
    setText(QLatin1String("<div>") +
            HtmlUtil::escape(TextMessagePaneTexts::messageWillBePermanentlyDeleted()) +
            QLatin1String("</div><div>") + HtmlUtil::escape(TextMessagePaneTexts::proceed()) +
            QLatin1String("</div>"));
    auto* yes = new MButton(TextMessagePaneTexts::yes());
    auto* no = new MButton(TextMessagePaneTexts::no());
    connect(yes, &QAbstractButton::clicked, this, [this] {
        if (m_sent)
            return;
        m_sent = true;
        m_viewContext->controller()->sendDeleteTextMessageCommandToChatServer(m_roomId,
                                                                              m_textMessageId);
        // The box is destroyed only once control is back in the event loop, which is why the flag
        // above has to be set first.
        deleteLater();
    });
    connect(no, &QAbstractButton::clicked, this, &QObject::deleteLater);
    setButtons({yes, no});

    updateEnabled();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPermissionsChanged)
            updateEnabled();
    });
}

void TextMessageDeleteConfirmDialog::updateEnabled()
{
    setEnabled(m_viewContext->model()->myOperatorPermissions()->deleteMessages());
}

QSize TextMessageDeleteConfirmDialog::sizeHint() const
{
    // The width is 375 px before scaling whatever the base box asks for; only the height comes
    // from its contents.
    return QSize(DpiInfo(this).scaled(375), MMessageBox::sizeHint().height());
}

} // namespace text_message_pane_impl
