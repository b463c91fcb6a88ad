#include "mmenu/action_widget.h"

#include "maction/m_action.h"
#include "mlabel/mouse_click_watcher.h"
#include "mmenu/impl/action_widget_icon.h"
#include "mmenu/impl/action_widget_label.h"

#include "fonts/typography.h"
#include "graphics/dpi_info.h"
#include "palette/m_palette.h"
#include "text/mnemonic_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>

using action_widget_impl::ActionWidgetIcon;
using action_widget_impl::ActionWidgetLabel;

ActionWidget::ActionWidget(QAction* action, QWidget* parent)
    : QWidget(parent)
    , m_action(action)
    , m_icon(new ActionWidgetIcon(action, this))
    , m_label(new ActionWidgetLabel(action, this))
{
    setFont(Typography::instance().menuFont());
    setFocusPolicy(Qt::NoFocus);
    auto* clickWatcher = new MouseClickWatcher(this);
    clickWatcher->setHighlightEnabled(true);
    connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, &ActionWidget::click);
    setCursor(Qt::PointingHandCursor);
    if (action) {
        connect(action, &QObject::destroyed, this, &QObject::deleteLater);
        connect(action, &QAction::changed, this, &ActionWidget::adjust);
    }
    updateLayout();
    adjust();
}

ActionWidget::~ActionWidget() = default;

void ActionWidget::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    updateLayout();
    adjust();
}

void ActionWidget::updateLayout()
{
    if (!m_action)
        return;
    delete layout();
    const DpiInfo dpi(this);
    setMinimumWidth(dpi.scaled(96));
    if (m_action->isSeparator()) {
        setFixedHeight(dpi.scaled(4));
        return;
    }
    // A row that was a separator grows again.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    auto* box = new QHBoxLayout(this);
    box->setAlignment(m_alignment);
    box->setContentsMargins(dpi.scaled(QMargins(10, 10, 16, 10)));
    box->setSpacing(dpi.scaled(8));
    box->addWidget(m_icon);
    box->addWidget(m_label);
}

void ActionWidget::adjust()
{
    if (!m_action)
        return;
    const bool separator = m_action->isSeparator();
    // An action that turns into a separator, or back, needs the other shape.
    if (separator == (layout() != nullptr))
        updateLayout();
    setEnabled(m_action->isEnabled() && !separator);
    // A row without parent yet would turn into a window of its own.
    if (parentWidget() || !m_action->isVisible())
        setVisible(m_action->isVisible());
    // A left-aligned row keeps the empty icon place, so that the labels of a
    // column line up; centred buttons close it.
    const bool iconHidden =
        separator || (m_icon->image().isNull() && m_alignment.testFlag(Qt::AlignHCenter));
    m_icon->setVisible(!iconHidden);
    m_label->setVisible(!separator);
    // Cleared again when the tool tip comes back to the text.
    setToolTip(m_action->toolTip() != mnemonicShown(m_action->text()) ? m_action->toolTip()
                                                                      : QString());
    update();
}

bool ActionWidget::isTriggerable() const
{
    return m_action && m_action->isEnabled() && !m_action->isSeparator();
}

void ActionWidget::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void ActionWidget::paintEvent(QPaintEvent*)
{
    if (!m_current || !isEnabled())
        return;
    QPainter(this).fillRect(rect(), MouseClickWatcher::highlightShade(*MPalette::forObject(this)));
}

void ActionWidget::click()
{
    if (!isTriggerable())
        return;
    // The action's receivers may delete this row.
    const QPointer<ActionWidget> self(this);
    const QPointer<QAction> action(m_action);
    if (auto* mAction = qobject_cast<MAction*>(action.data())) {
        bool cancelTrigger = false;
        emit mAction->clicked(&cancelTrigger);
        if (cancelTrigger || !action)
            return;
    }
    if (self)
        emit beforeActionTrigger();
    if (action)
        action->activate(QAction::Trigger);
}
