#pragma once

#include <QWidget>

class MButton;
class ModelEvent;
class ProfileUpdatedEvent;
class ViewContext;

namespace visitor_list_view_impl {

class Actions;
class VisitorTableView;

// The row of buttons above the visitor table. A button on a visitor is usable
// while the current visitor allows it; Freeze always offers the opposite of
// the table's state. Shown as the profile's settings say.
class ToolBar : public QWidget
{
    Q_OBJECT

public:
    ToolBar(VisitorTableView* tableView, ViewContext* viewContext, Actions* actions,
            QWidget* parent);

    MButton* generalInfoButton() const { return m_generalInfoButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }
    MButton* goToChatButton() const { return m_goToChatButton; }
    MButton* proactiveChatButton() const { return m_proactiveChatButton; }
    MButton* findButton() const { return m_findButton; }
    MButton* optionsButton() const { return m_optionsButton; }
    MButton* freezeButton() const { return m_freezeButton; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void updateButtons();
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onFreezeClicked(bool checked);
    void onFreezeUnfreezeVisitorList(bool isFreeze);

private:
    MButton* addButton(const QString& text, const QString& toolTip);

    VisitorTableView* m_tableView;
    Actions* m_actions;
    ViewContext* m_viewContext;
    MButton* m_generalInfoButton;
    MButton* m_navigationsButton;
    MButton* m_goToChatButton;
    MButton* m_proactiveChatButton;
    MButton* m_findButton;
    MButton* m_optionsButton;
    MButton* m_freezeButton;
};

} // namespace visitor_list_view_impl
