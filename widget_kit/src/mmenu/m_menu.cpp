#include "mmenu/m_menu.h"

#include "maction/m_action.h"
#include "mmenu/action_widget.h"
#include "mmenu/impl/m_menu_action_bar.h"
#include "mmenu/impl/m_menu_section.h"
#include "mmenu/impl/m_menu_text_widget.h"
#include "mmenu/impl/m_menu_title_widget.h"
#include "overlay/overlay_widget.h"
#include "palette_watcher/m_palette_watcher.h"

#include "graphics/dpi_info.h"
#include "palette/m_palette.h"

#include <QDebug>
#include <QKeyEvent>
#include <QVBoxLayout>

using mmenu_impl::MMenuActionBar;
using mmenu_impl::MMenuSection;
using mmenu_impl::MMenuTextWidget;
using mmenu_impl::MMenuTitleWidget;

namespace {

OverlayWidget* enclosingOverlay(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(w))
            return overlay;
    }
    return nullptr;
}

} // namespace

MMenu::MMenu(QWidget* parent)
    : MMenu(QString(), parent)
{}

MMenu::MMenu(const QString& title, QWidget* parent)
    : PopupBox(parent)
    , m_menuAction(new MAction(title, this))
{
    setAdjustToContents(true);
    // The rows take no focus: the menu takes the keys for them.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_menuAction, &QAction::triggered, this, &MMenu::onMenuActionTriggered);
}

MMenu::~MMenu() = default;

MAction* MMenu::addAction(const QString& text)
{
    auto* action = new MAction(text, this);
    addAction(action);
    return action;
}

void MMenu::addAction(QAction* action)
{
    if (!action)
        return;
    QWidget::addAction(action);
    MMenuSection* section = currentSection();
    auto* row = new ActionWidget(action, section);
    section->addWidget(row);
    connectActionWidget(row);
}

void MMenu::addActions(const QList<QAction*>& actions, Qt::Orientation orientation)
{
    if (actions.isEmpty())
        return;
    if (orientation == Qt::Vertical) {
        for (QAction* action : actions)
            addAction(action);
        return;
    }
    MMenuSection* section = currentSection();
    auto* bar = new MMenuActionBar(actions, section);
    section->addWidget(bar);
    const QList<ActionWidget*> buttons = bar->actionWidgets();
    for (ActionWidget* button : buttons)
        connectActionWidget(button);
}

void MMenu::addMenu(MMenu* submenu)
{
    if (!submenu || submenu == this)
        return;
    // Its row closes this menu and opens the submenu in this menu's window,
    // which it finds through its parent.
    if (submenu->parentWidget() != this)
        submenu->setParent(this);
    submenu->hide();
    MMenuSection* section = currentSection();
    section->addWidget(new ActionWidget(submenu->menuAction(), section));
}

void MMenu::addText(const QString& text, Qt::TextFormat format)
{
    MMenuSection* section = currentSection();
    section->addWidget(new MMenuTextWidget(text, section, format));
}

void MMenu::addTitle(const QString& text)
{
    MMenuSection* section = currentSection();
    section->addWidget(new MMenuTitleWidget(text, section));
}

void MMenu::addSection()
{
    appendSection();
}

// Taken out of the menu at once, so that rows added next start a fresh
// section; deleted later, as a row of them may be calling.
void MMenu::clear()
{
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        child->hide();
        child->setParent(nullptr);
        child->deleteLater();
    }
    updateSectionsLayout();
}

MMenuSection* MMenu::currentSection()
{
    const QObjectList& children = this->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (auto* section = qobject_cast<MMenuSection*>(*it))
            return section;
    }
    return appendSection();
}

MMenuSection* MMenu::appendSection()
{
    auto* section = new MMenuSection(this);
    updateSectionsLayout();
    section->show();
    return section;
}

void MMenu::updateSectionsLayout()
{
    delete layout();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(DpiInfo(this).scaled(6));
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Submenus wait hidden among the children and take no place.
        if (!qobject_cast<MMenu*>(child))
            box->addWidget(child);
    }
}

void MMenu::connectActionWidget(ActionWidget* row)
{
    connect(row, &ActionWidget::beforeActionTrigger, this, &MMenu::hideMenu);
    if (QAction* action = row->action())
        connect(action, &QAction::triggered, this, &QObject::deleteLater);
}

// The dimming goes with the menu, so that what the action opens is not
// stacked over a menu on its way out.
void MMenu::hideMenu()
{
    hide();
    // Only the overlay of its own pop-up: a menu never popped up leaves the
    // overlays around it alone.
    if (QWidget* area = scrollArea()) {
        if (auto* overlay = qobject_cast<OverlayWidget*>(area->parentWidget()))
            overlay->hide();
    }
}

ActionWidget* MMenu::currentRow() const
{
    return m_currentRow;
}

QList<ActionWidget*> MMenu::triggerableRows() const
{
    QList<ActionWidget*> rows;
    for (ActionWidget* row : findChildren<ActionWidget*>()) {
        // A submenu waits hidden among the children, with rows of its own.
        if (row->isTriggerable() && row->isVisibleTo(this)) {
            QWidget* owner = row->parentWidget();
            while (owner && !qobject_cast<MMenu*>(owner))
                owner = owner->parentWidget();
            if (owner == this)
                rows.append(row);
        }
    }
    return rows;
}

void MMenu::moveCurrentRow(int step)
{
    const QList<ActionWidget*> rows = triggerableRows();
    if (rows.isEmpty())
        return;
    const qsizetype at = rows.indexOf(m_currentRow.data());
    qsizetype next;
    if (at < 0)
        next = step > 0 ? 0 : rows.size() - 1;
    else
        next = (at + step + rows.size()) % rows.size();
    if (m_currentRow)
        m_currentRow->setCurrent(false);
    m_currentRow = rows[next];
    m_currentRow->setCurrent(true);
}

void MMenu::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveCurrentRow(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveCurrentRow(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Held down, the key triggers once: the menu is gone by its repeats.
        if (!event->isAutoRepeat() && m_currentRow && m_currentRow->isTriggerable() &&
            triggerableRows().contains(m_currentRow.data()))
            m_currentRow->click();
        break;
    default:
        // Escape goes on to the overlay, which closes the menu.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MMenu::onMenuActionTriggered()
{
    if (auto* parentMenu = qobject_cast<MMenu*>(parentWidget())) {
        parentMenu->deleteLater();
        if (OverlayWidget* overlay = enclosingOverlay(parentMenu)) {
            parentMenu->hideMenu();
            QWidget* window = overlay->parentWidget();
            // Made inside its parent before that parent knew its window, the
            // submenu may hold a palette other than the window's.
            MPalette* palette = MPalette::forObject(window);
            if (MPalette::forObject(this) != palette)
                new MPaletteWatcher(palette, this);
            popupInWindow(window);
            return;
        }
        qCritical() << "OverlayWidget not found in parent chain";
        // Out of the dying parent: on its own, in the active window.
        setParent(nullptr);
    }
    popup();
}
