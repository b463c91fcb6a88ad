#pragma once

#include "popup_box/popup_box.h"

#include <QList>
#include <QPointer>

class ActionWidget;
class MAction;
class QAction;
class QKeyEvent;

namespace mmenu_impl {
class MMenuSection;
} // namespace mmenu_impl

// The kit's in-window menu: rounded sections of rows (actions, bars of
// buttons, texts, titles) popped up over its window. A click on a row hides
// the menu, triggers the row's action and deletes the menu. A menu added to
// another one is reached through a row that replaces the parent with it.
// From the keyboard, Up and Down (Left and Right in a bar) choose among the
// enabled rows, Return or Space triggers the chosen one, Escape closes.
class MMenu : public PopupBox
{
    Q_OBJECT

public:
    explicit MMenu(QWidget* parent = nullptr);
    explicit MMenu(const QString& title, QWidget* parent = nullptr);
    ~MMenu() override;

    // The row standing for this menu inside a parent menu.
    MAction* menuAction() const { return m_menuAction; }

    // A new action, a child of the menu.
    MAction* addAction(const QString& text);
    void addAction(QAction* action);
    // Horizontal: one bar of buttons, destructive ones first.
    void addActions(const QList<QAction*>& actions, Qt::Orientation orientation = Qt::Vertical);
    // The submenu becomes this menu's child until its row opens it.
    void addMenu(MMenu* submenu);
    // Plain text shows markup as written; rich text is for markup the caller
    // built, with every outside text in it escaped.
    void addText(const QString& text, Qt::TextFormat format = Qt::PlainText);
    void addTitle(const QString& text);
    // Later rows go into a new section.
    void addSection();
    // Removes every section and row.
    void clear();

    // The row chosen from the keyboard, or null.
    ActionWidget* currentRow() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onMenuActionTriggered();

private:
    mmenu_impl::MMenuSection* currentSection();
    mmenu_impl::MMenuSection* appendSection();
    void updateSectionsLayout();
    void connectActionWidget(ActionWidget* row);
    void hideMenu();
    // Enabled rows of this menu (not of its submenus), top to bottom.
    QList<ActionWidget*> triggerableRows() const;
    void moveCurrentRow(int step);

    MAction* m_menuAction;
    QPointer<ActionWidget> m_currentRow;
};
