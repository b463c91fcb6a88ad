/*
 * Puts the status bar's labels in one row and paints the thin lines between them. The constructor
 * creates the labels as direct children, and separatorLines() later finds them through the child
 * list. That list is in order of creation, which follows the member declarations in the class, so
 * those have to keep the same order as the layout for the "first" label to be the leftmost one.
 */
#include "impl/status_bar_widget.h"

#include "impl/status_bar_labels.h"
#include "status_bar_texts.h"

#include "diagnostics_config.h"
#include "profile.h"
#include "view_context.h"

#include "graphics/dpi_info.h"
#include "mlabel/m_label.h"
#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QLine>
#include <QPainter>

namespace status_bar_impl {

StatusBarWidget::StatusBarWidget(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_billingMessageLabel(new BillingMessageLabel(viewContext->model(), this))
    , m_profileLabel(new MLabel(StatusBarTexts::profile() + QLatin1Char(' ') +
                                    viewContext->profile()->profileName(),
                                this))
    , m_myChatsLabel(new MyChatsLabel(viewContext, this))
    , m_monitoredChatsLabel(new MonitoredChatsLabel(viewContext, this))
    , m_visitorsLabel(new VisitorsLabel(viewContext, this))
    , m_onlineOperatorsLabel(new OnlineOperatorsLabel(viewContext, this))
    , m_myPresenceStatusLabel(new MyPresenceStatusLabel(viewContext, this))
    , m_sslSecuredLabel(new SslSecuredLabel(viewContext->network(), this))
{
    // Created after the other labels, which makes it last among the children as well as last in
    // the row.
    if (DiagnosticsConfig::isDiagnosticsCommandLineOptionSet())
        m_networkDiagnosticsLabel = new NetworkDiagnosticsLabel(viewContext->network(), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(this).scaled(16));
    layout->addWidget(m_billingMessageLabel);
    layout->addStretch(1);
    for (QWidget* label :
         QList<QWidget*>{m_profileLabel, m_myChatsLabel, m_monitoredChatsLabel, m_visitorsLabel,
                         m_onlineOperatorsLabel, m_myPresenceStatusLabel, m_sslSecuredLabel,
                         m_networkDiagnosticsLabel}) {
        // The diagnostics label is null unless its option is set.
        if (label)
            layout->addWidget(label);
    }
    // Reaches only labels of type MLabel; the billing message and the lock are plain QLabels and
    // are left out.
    for (MLabel* label : findChildren<MLabel*>(QString(), Qt::FindDirectChildrenOnly))
        label->setContrastLevel(1);
}

QList<QLine> StatusBarWidget::separatorLines() const
{
    const DpiInfo dpi(this);
    QList<QLine> lines;
    bool first = true;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden() tells the label's own state, so the result also holds while the bar itself is
        // not yet on screen.
        if (child->isHidden())
            continue;
        if (first) {
            first = false;
            continue;
        }
        // Half of the layout spacing of 16, which puts the line in the middle of the gap. The two
        // numbers have to change together.
        const int x = child->geometry().left() - dpi.scaled(8);
        lines.append(QLine(x, dpi.scaled(3), x, height() - dpi.scaled(3)));
    }
    return lines;
}

void StatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(MPalette::forObject(this)->separator());
    painter.drawLines(separatorLines());
}

} // namespace status_bar_impl
