#pragma once

#include <QWidget>

class ViewContext;

// The panel that lists the operators who can be invited into a room, each
// with an invite button; it closes after a click on any of them.
class OperatorInvitationWidget : public QWidget
{
    Q_OBJECT

public:
    static OperatorInvitationWidget* create(qlonglong roomId, ViewContext* viewContext,
                                            QWidget* parent);

signals:
    void operatorInvited(qlonglong operatorNumber);

protected:
    using QWidget::QWidget;
};
