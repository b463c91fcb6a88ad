#include "impl/timeouts_view.h"

#include "network_diagnostics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace network_gui_impl {

TimeoutsView::TimeoutsView(NetworkDiagnostics* diagnostics, QWidget* parent)
    : QGroupBox(QStringLiteral(" Time Until "), parent)
    , m_diagnostics(diagnostics)
    , m_label(new QLabel(this))
{
    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, &TimeoutsView::updateContent);
    updateContent();
}

void TimeoutsView::updateContent()
{
    m_label->setText(QStringLiteral("Dispatch Poll: ") +
                     QString::number(m_diagnostics->dispatchPollRemainingSeconds()) +
                     QStringLiteral("<br/>Bad ChatWebs Check: ") +
                     QString::number(m_diagnostics->checkBadChatWebsRemainingSeconds()) +
                     QStringLiteral("<br/>Select ChatWeb: ") +
                     QString::number(m_diagnostics->selectChatWebRemainingSeconds()));
}

} // namespace network_gui_impl
