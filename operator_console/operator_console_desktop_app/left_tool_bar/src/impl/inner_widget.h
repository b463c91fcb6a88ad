#pragma once

#include <QWidget>

class MButton;
class ViewContext;

namespace left_tool_bar_impl {

class BillingButton;
class DarkModeButton;
class LoginButton;
class TabButtonsWidget;

// The bar's contents on its dark background. Keeps the view across a logout:
// logging out shows the chats and remembers the view, logging in brings it back.
class InnerWidget : public QWidget
{
    Q_OBJECT

public:
    InnerWidget(ViewContext* viewContext, QWidget* parent);

    TabButtonsWidget* tabButtonsWidget() const { return m_tabButtons; }
    MButton* mainMenuButton() const { return m_mainMenuButton; }
    MButton* optionsButton() const { return m_optionsButton; }
    DarkModeButton* darkModeButton() const { return m_darkModeButton; }
    BillingButton* billingButton() const { return m_billingButton; }
    LoginButton* loginButton() const { return m_loginButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void saveCurrentViewIndex() const;
    void restoreCurrentViewIndex() const;

    ViewContext* m_viewContext;
    TabButtonsWidget* m_tabButtons;
    MButton* m_mainMenuButton;
    MButton* m_optionsButton;
    DarkModeButton* m_darkModeButton;
    BillingButton* m_billingButton;
    LoginButton* m_loginButton;
};

} // namespace left_tool_bar_impl
