/*
 * Wraps a content widget and puts it on screen, either framed inside an overlay or in a separate
 * window. present() first looks for an open tool widget with equal parameters, then picks the
 * host; both hosts take this widget into their own layout. Lifetime runs from the inside out: the
 * content's destroyed signal schedules this widget for deletion, and the frame or window around it
 * follows in the same way. Closing runs the other way, from the host through closeEvent() to the
 * content.
 */
#include "tool_widget/tool_widget.h"

#include "overlay/overlay_widget.h"
#include "tool_widget/tool_widget_frame.h"
#include "tool_widget/tool_widget_title_bar.h"
#include "tool_widget/tool_window.h"
#include "ui_prefs/widget_ui_prefs_keeper.h"
#include "widget_util/widget_util.h"
#include "widget_util/window_show_hide_repeater.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

ToolWidget::ToolWidget(QWidget* content, QWidget* parent, const ToolWidgetParams& params)
    : QWidget(parent)
    , m_parentWindow(parent)
    , m_params(params)
{
    if (content)
        setWidget(content);
    QWidget* focusTarget = QApplication::focusWidget() ? QApplication::focusWidget() : parent;
    if (focusTarget) {
        // The focus target is also the connection's context object, so if it is destroyed first
        // the connection goes with it and the lambda never touches a dead widget.
        m_focusReturn = connect(this, &QObject::destroyed, focusTarget,
                                [focusTarget] { focusTarget->setFocus(Qt::OtherFocusReason); });
    }
}

ToolWidget::ToolWidget(QWidget* widget)
    : ToolWidget(nullptr, WidgetUtil::windowOf(widget))
{}

ToolWidget::~ToolWidget() = default;

ToolWidget* ToolWidget::open(QWidget* content, QWidget* parent, const ToolWidgetParams& params)
{
    auto* toolWidget = new ToolWidget(content, parent, params);
    toolWidget->present();
    return toolWidget;
}

void ToolWidget::setWidget(QWidget* content)
{
    // The content it holds is kept, not deleted and then used.
    if (content && content == m_content)
        return;
    if (m_content) {
        // Without this disconnect, deleting the old content would schedule this tool widget for
        // deletion too, just as it receives its replacement.
        disconnect(m_content, &QObject::destroyed, this, &QObject::deleteLater);
        delete m_content.data();
    }
    m_content = content;
    if (!content) {
        setWindowTitle(QString());
        return;
    }
    content->setParent(this);
    content->setAttribute(Qt::WA_DeleteOnClose);
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);
    if (auto* scrollArea = qobject_cast<QScrollArea*>(content)) {
        // Extends the chain by one link: when the inner widget goes, the scroll area follows, and
        // its destruction takes this tool widget along.
        if (QWidget* inner = scrollArea->widget())
            connect(inner, &QObject::destroyed, scrollArea, &QObject::deleteLater);
    }
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWindowTitle(content->windowTitle());
    setFocusProxy(content);
    // A widget accepts a new layout only once the old one is gone. Deleting a layout leaves the
    // widgets it arranged alive.
    delete layout();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(content);
}

void ToolWidget::present()
{
    // Null parameters give no identity, so such tool widgets are never matched against each other.
    // A duplicate drops its focus return before it goes; otherwise its destruction would pull the
    // focus away from the one just raised.
    if (!m_params.isNull()) {
        const QList<QWidget*> widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            auto* other = qobject_cast<ToolWidget*>(widget);
            if (other && other != this && other->m_params == m_params) {
                WidgetUtil::bringToFront(other->window());
                other->setFocus(Qt::PopupFocusReason);
                disconnect(m_focusReturn);
                deleteLater();
                return;
            }
        }
    }
    if (!m_parentWindow || m_undocked) {
        presentInToolWindow();
    } else {
        auto* overlay = new OverlayWidget(m_parentWindow);
        auto* frame = new ToolWidgetFrame(this, nullptr);
        frame->titleBar()->setVisible(m_titleBarVisible);
        overlay->setHostedWidget(frame);
        overlay->setAlwaysMaximized(m_alwaysMaximized);
        overlay->setCloseButtonVisible(m_closable);
        overlay->setCloseOnEscape(m_closable);
        connect(overlay, &OverlayWidget::hostedWidgetCurrentlyMaximizedChanged, frame->titleBar(),
                &ToolWidgetTitleBar::setMaximized);
        // The connection reports later changes only, so the current state is passed on once by
        // hand.
        frame->titleBar()->setMaximized(overlay->isHostedWidgetCurrentlyMaximized());
    }
    setFocus(Qt::PopupFocusReason);
}

QWidget* ToolWidget::presentInToolWindow()
{
    // The window's constructor puts this widget into its layout, which takes it out of any frame
    // that held it.
    auto* window = new ToolWindow(this, nullptr);
    if (!m_params.isNull() && m_keepWindowGeometry)
        new WidgetUiPrefsKeeper(m_params.profileName, m_params.locationName(), window);
    // The tool window hides and shows with the window it belongs to.
    if (m_parentWindow)
        WindowShowHideRepeater::instance(m_parentWindow->window())->addSlaveWindow(window);
    WidgetUtil::bringToFront(window);
    return window;
}

QSize ToolWidget::sizeHint() const
{
    return m_content ? m_content->sizeHint() : QWidget::sizeHint();
}

// An explicit minimum size of the content counts, as it does in layouts.
QSize ToolWidget::minimumSizeHint() const
{
    if (!m_content)
        return QWidget::minimumSizeHint();
    const QSize hint = m_content->minimumSizeHint();
    const QSize explicitMinimum = m_content->minimumSize();
    // Width and height are chosen separately: an explicit minimum of 300 x 0 with a hint of 200 x
    // 150 gives 300 x 150.
    return QSize(explicitMinimum.width() > 0 ? explicitMinimum.width() : hint.width(),
                 explicitMinimum.height() > 0 ? explicitMinimum.height() : hint.height());
}

// Only the content decides; when it closes, its destruction takes the rest.
void ToolWidget::closeEvent(QCloseEvent* event)
{
    if (m_content) {
        // The event is refused even if the content agrees to close. Having WA_DeleteOnClose, the
        // content is then deleted, and its destroyed signal removes this widget.
        event->ignore();
        m_content->close();
        return;
    }
    event->accept();
}
