/*
 * Places a title row by hand above the box's own layout and lets the title's switch enable or
 * disable the other children. The top contents margin reserves the row's space, since the title
 * widget is in no layout.
 */
#include "mgroup_box/m_group_box.h"

#include "mcheck_box/m_check_box.h"
#include "mgroup_box/m_group_box_title_widget.h"

#include "graphics/dpi_info.h"

MGroupBox::MGroupBox(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_titleWidget(new MGroupBoxTitleWidget(this))
{
    m_titleWidget->setText(title);
    QMargins margins = DpiInfo(this).scaled(QMargins(0, 2, 0, 0));
    margins.setTop(margins.top() + m_titleWidget->sizeHint().height());
    setContentsMargins(margins);
    // Connected before the signal is passed on, so listeners of the box's toggled find the
    // children already switched.
    connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::adjust);
    connect(m_titleWidget, &MGroupBoxTitleWidget::toggled, this, &MGroupBox::toggled);
}

MGroupBox::MGroupBox(QWidget* parent)
    : MGroupBox(QString(), parent)
{}

QSize MGroupBox::sizeHint() const
{
    const QSize base = QWidget::sizeHint();
    return QSize(qMax(base.width(), m_titleWidget->sizeHint().width()), base.height());
}

void MGroupBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_titleWidget->setGeometry(0, 0, width(), m_titleWidget->sizeHint().height());
}

void MGroupBox::adjust()
{
    const bool enabled = m_titleWidget->checkBox()->isChecked();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The title must stay enabled, or its switch could not be turned on again.
        if (child != m_titleWidget)
            child->setEnabled(enabled);
    }
}
