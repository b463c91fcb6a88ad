#pragma once

#include "tool_widget/tool_widget_params.h"

#include <QPointer>
#include <QWidget>

// Shows a dialog-like content widget docked in a framed overlay over its
// parent window, or in a tool window of its own when that window is gone.
// The content decides whether it closes; everything around it goes when it
// is destroyed, and the focus returns to where it was.
class ToolWidget : public QWidget
{
    Q_OBJECT

public:
    ToolWidget(QWidget* content, QWidget* parent, const ToolWidgetParams& params = {});
    // Without content, over the window of the widget.
    explicit ToolWidget(QWidget* widget);
    ~ToolWidget() override;

    // A tool widget for the content, presented.
    static ToolWidget* open(QWidget* content, QWidget* parent, const ToolWidgetParams& params = {});

    // Replaces (and deletes) the content.
    void setWidget(QWidget* content);
    QWidget* widget() const { return m_content; }
    const ToolWidgetParams& params() const { return m_params; }

    bool isTitleBarVisible() const { return m_titleBarVisible; }
    bool isUndockable() const { return m_undockable; }
    bool isClosable() const { return m_closable; }

    // Docked, or in a tool window; a second tool widget with the same
    // non-null parameters brings the first to the front instead.
    void present();
    QWidget* presentInToolWindow();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_parentWindow;
    // Gives the focus back on destruction; dropped by a duplicate that hands
    // the focus to the tool widget already open.
    QMetaObject::Connection m_focusReturn;
    ToolWidgetParams m_params;
    bool m_titleBarVisible = true;
    bool m_keepWindowGeometry = false;
    bool m_undockable = true;
    bool m_undocked = false;
    bool m_alwaysMaximized = false;
    bool m_closable = true;
};
