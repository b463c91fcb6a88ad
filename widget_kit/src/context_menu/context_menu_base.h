#pragma once

#include <QMenu>
#include <QPoint>

// The base of the native pop-up menus: opens from the event loop, after the
// event that asked for it has been handled, and deletes itself when it closes.
class ContextMenuBase : public QMenu
{
    Q_OBJECT

public:
    explicit ContextMenuBase(QWidget* parent = nullptr);
    ~ContextMenuBase() override;

public slots:
    // At the cursor position of this call.
    void popup();
    // Global coordinates.
    void popup(QPoint pos);

private slots:
    void popupByTimer();

private:
    QPoint m_pos;
};
