/*
 * Puts the box of a running request over a window and, when the request fails, turns it into an
 * error message the user can close.
 */
#include "impl/canned_response_process_box.h"

#include "canned_responses_view_texts.h"
#include "controller_async_job.h"
#include "html_util/html_util.h"
#include "mbutton/m_button.h"
#include "message_box/m_message_box.h"
#include "overlay/overlay_widget.h"

namespace canned_responses_view_impl::CannedResponseProcessBox {

void showOver(QWidget* box, QWidget* window)
{
    OverlayWidget::showWidget(box, window);
    // The search runs after showWidget so that the overlay is found among the box's ancestors. It
    // stops at the nearest one; outer overlays keep their button.
    for (QWidget* ancestor = box->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(ancestor)) {
            overlay->setCloseButtonVisible(false);
            break;
        }
    }
}

void showFailure(MMessageBox* box, const ControllerAsyncJob* job)
{
    box->setText(HtmlUtil::escape(CannedResponsesViewTexts::error() + job->errorText()));
    auto* close = new MButton(CannedResponsesViewTexts::close(), box);
    // deleteLater, as the button is a child of the box and is still emitting clicked at this
    // point.
    QObject::connect(close, &QAbstractButton::clicked, box, &QObject::deleteLater);
    box->setButtons({close});
}

} // namespace canned_responses_view_impl::CannedResponseProcessBox
