#pragma once

#include <QWidget>

class MButton;
class ModelEvent;
class ViewContext;

namespace side_bar_impl {

// "Visitor details" | "Navigations", centred; follows the current room and
// whether its visitor is known.
class TopWidgetTabBar : public QWidget
{
    Q_OBJECT

public:
    TopWidgetTabBar(ViewContext* context, QWidget* parent);

    // Enabled (itself and its parents) and checked.
    bool isVisitorDetailsTabSelected() const;
    bool isNavigationsTabSelected() const;

    MButton* visitorDetailsButton() const { return m_visitorDetailsButton; }
    MButton* navigationsButton() const { return m_navigationsButton; }

signals:
    void tabChanged();

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void updateTabs();

    ViewContext* m_context;
    MButton* m_visitorDetailsButton;
    MButton* m_navigationsButton;
};

} // namespace side_bar_impl
