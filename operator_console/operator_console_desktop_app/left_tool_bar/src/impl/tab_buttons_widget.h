#pragma once

#include "current_view_index.h"

#include <QList>
#include <QWidget>

class MButton;
class ViewContext;

namespace left_tool_bar_impl {

class ChatsButton;

// The five view buttons; the one of the current view is checked.
class TabButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    TabButtonsWidget(ViewContext* viewContext, QWidget* parent);

    ChatsButton* chatsButton() const;
    // In view order: Chats, Team, Visitors, Location, Events.
    const QList<MButton*>& buttons() const { return m_buttons; }

private:
    void onButtonClicked();
    void checkButtonOf(CurrentViewIndex index);

    ViewContext* m_viewContext;
    QList<MButton*> m_buttons;
};

} // namespace left_tool_bar_impl
