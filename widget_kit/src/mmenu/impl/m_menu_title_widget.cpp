/*
 * Wraps one label, a child of this widget, in a horizontal layout whose alignment keeps it at its
 * own size in the middle.
 */
#include "mmenu/impl/m_menu_title_widget.h"

#include "mlabel/m_label.h"

#include <QHBoxLayout>

namespace mmenu_impl {

MMenuTitleWidget::MMenuTitleWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_label(new MLabel(text, this))
{
    m_label->setElided(true);
    m_label->setContrastLevel(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label, 0, Qt::AlignHCenter | Qt::AlignVCenter);
}

MMenuTitleWidget::~MMenuTitleWidget() = default;

} // namespace mmenu_impl
