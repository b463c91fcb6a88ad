/*
 * Sets one button per action side by side and draws lines between the visible ones. The layout is
 * the only record of the buttons: the constructor fills it in display order and actionWidgets()
 * reads it back for painting. The order is fixed at construction, so an action that turns
 * destructive later keeps its place.
 */
#include "mmenu/impl/m_menu_action_bar.h"

#include "maction/m_action.h"
#include "mmenu/action_widget.h"
#include "mmenu/impl/m_menu_section.h"

#include "palette/m_palette.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace mmenu_impl {

MMenuActionBar::MMenuActionBar(const QList<QAction*>& actions, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QAction* action : orderActions(actions)) {
        auto* button = new ActionWidget(action, this);
        // Horizontal centring also makes ActionWidget close the place of an empty icon.
        button->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        layout->addWidget(button);
    }
}

MMenuActionBar::~MMenuActionBar() = default;

QList<ActionWidget*> MMenuActionBar::actionWidgets() const
{
    QList<ActionWidget*> widgets;
    for (int i = 0; i < layout()->count(); ++i) {
        if (auto* widget = qobject_cast<ActionWidget*>(layout()->itemAt(i)->widget()))
            widgets.append(widget);
    }
    return widgets;
}

QList<QAction*> MMenuActionBar::orderActions(const QList<QAction*>& actions)
{
    QList<QAction*> ordered = actions;
    // The stable form keeps the given order within both groups: Copy, Delete, Paste, Erase becomes
    // Delete, Erase, Copy, Paste when Delete and Erase are destructive.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const QAction* action) { return MAction::isDestructive(action); });
    return ordered;
}

// Lines between the buttons only: the card's edge closes the last one.
void MMenuActionBar::paintEvent(QPaintEvent*)
{
    QList<ActionWidget*> shown = actionWidgets();
    // Hidden buttons go first, so of A, B and C with B hidden, only A gets a line.
    shown.removeIf([](const ActionWidget* widget) { return widget->isHidden(); });
    if (shown.size() < 2)
        return;
    QPainter painter(this);
    const QColor line = menuLineColor(*MPalette::forObject(this));
    for (int i = 0; i + 1 < shown.size(); ++i)
        paintRightHairline(painter, shown[i]->geometry(), line);
}

} // namespace mmenu_impl
