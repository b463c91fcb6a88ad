#pragma once

#include <QList>
#include <QWidget>

class ActionWidget;
class QAction;

namespace mmenu_impl {

// A row of centred buttons, destructive actions first, with hairlines
// between them.
class MMenuActionBar : public QWidget
{
    Q_OBJECT

public:
    MMenuActionBar(const QList<QAction*>& actions, QWidget* parent = nullptr);
    ~MMenuActionBar() override;

    // In the order shown.
    QList<ActionWidget*> actionWidgets() const;

    // Destructive ones first, each group in the given order.
    static QList<QAction*> orderActions(const QList<QAction*>& actions);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mmenu_impl
