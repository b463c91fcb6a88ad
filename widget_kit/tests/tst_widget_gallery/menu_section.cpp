/*
 * Shows an open menu over an imitation window in the gallery. The window is built first with a few
 * lines of content, then the menu is filled with a title, text, checkable, disabled and
 * destructive entries, and last it is popped up inside that window.
 */
#include "gallery_section.h"

#include "maction/m_action.h"
#include "mlabel/m_label.h"
#include "mmenu/m_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A stand-in for a window, large enough for the menu it dims.
QWidget* menuWindowLike(QWidget* parent)
{
    auto* window = new QWidget(parent);
    window->setFixedSize(300, 420);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    for (int i = 1; i <= 8; ++i)
        layout->addWidget(new MLabel(QStringLiteral("Window content, line %1").arg(i)));
    return window;
}

QWidget* createMenus(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    auto* layout = new QHBoxLayout(widget);
    QWidget* window = menuWindowLike(widget);

    auto* menu = new MMenu;
    menu->addTitle(QStringLiteral("Profile \"Support\""));
    // The angle brackets test that the text is shown literally: read as rich text, the unknown tag
    // would vanish.
    menu->addText(QStringLiteral("Closed chats are kept for 30 days. <Older> ones are removed."));
    menu->addSection();
    menu->addAction(QStringLiteral("Open"));
    MAction* loud = menu->addAction(QStringLiteral("Loud alarm"));
    loud->setCheckable(true);
    loud->setChecked(true);
    MAction* quiet = menu->addAction(QStringLiteral("Quiet alarm"));
    quiet->setCheckable(true);
    // A plain QAction serves as separator, with the menu as its parent so that it is deleted with
    // it.
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    menu->addAction(separator);
    MAction* disabled = menu->addAction(QStringLiteral("Export (offline)"));
    disabled->setEnabled(false);
    menu->addSection();
    // These two are created apart from the menu's own helper so that they can be added together as
    // one horizontal row.
    auto* cancel = new MAction(QStringLiteral("Cancel"), menu);
    auto* remove = new MAction(QStringLiteral("Delete"), menu);
    remove->setDestructive(true);
    menu->addActions({cancel, remove}, Qt::Horizontal);
    menu->setCentered(true);
    // Comes last, when the menu has all its entries and is set to be centred.
    menu->popupInWindow(window);

    layout->addWidget(window);
    return widget;
}

const GallerySectionRegistration registration(70, QStringLiteral("Menu"), &createMenus);

} // namespace
