#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QImage;

namespace action_widget_impl {

// The 16 px picture of a row: the radio figure of a checkable action, else
// the action's icon in the palette's text colour.
class ActionWidgetIcon : public QWidget
{
public:
    ActionWidgetIcon(QAction* action, QWidget* parent);
    ~ActionWidgetIcon() override;

    // Null when there is nothing to show.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QAction> m_action;
};

} // namespace action_widget_impl
