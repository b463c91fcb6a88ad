/*
 * Builds the titled box that the diagnostics views share and ties every change notice to the
 * derived view's update.
 */
#include "impl/diagnostics_view.h"

#include "network_diagnostics.h"

#include <QLabel>
#include <QVBoxLayout>

namespace network_gui_impl {

DiagnosticsView::DiagnosticsView(const QString& title, NetworkDiagnostics* diagnostics,
                                 QWidget* content, QWidget* parent)
    : QGroupBox(title, parent)
    , m_diagnostics(diagnostics)
    , m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    // The content is created without a parent; the layout makes it a child of the box, which then
    // deletes it.
    layout->addWidget(content);
    connect(m_diagnostics, &NetworkDiagnostics::changed, this, &DiagnosticsView::updateContent);
}

QLabel* DiagnosticsView::createRichTextLabel()
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace network_gui_impl
