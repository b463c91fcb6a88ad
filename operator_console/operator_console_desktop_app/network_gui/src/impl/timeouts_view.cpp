/*
 * Shows three countdowns of the connection in one rich text label, rewritten whole at each update.
 */
#include "impl/timeouts_view.h"

#include "network_diagnostics.h"

#include <QLabel>

namespace network_gui_impl {

// The label is created for the base class and fetched back through content(), which is why the
// cast holds.
TimeoutsView::TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : DiagnosticsView(QStringLiteral(" Time Until "), diagnostics, createRichTextLabel(), parent)
    , m_label(static_cast<QLabel*>(content()))
{
    // Called here because the base class constructor cannot reach this override.
    updateContent();
}

void TimeoutsView::updateContent()
{
    const NetworkDiagnostics* d = diagnostics();
    m_label->setText(QStringLiteral("Dispatch Poll: ") +
                     QString::number(d->dispatchPollRemainingSeconds()) +
                     QStringLiteral("<br/>Bad ChatWebs Check: ") +
                     QString::number(d->checkBadChatWebsRemainingSeconds()) +
                     QStringLiteral("<br/>Select ChatWeb: ") +
                     QString::number(d->selectChatWebRemainingSeconds()));
}

} // namespace network_gui_impl
