/*
 * Hosts a widget in a top-level window, places it on screen and ties its life to that widget. The
 * constructor lays out the content first, since the placement needs the resulting size. Escape and
 * the window's close button both end in closeEvent(), which passes the question on to the content;
 * once the content is destroyed, the window deletes itself. Tab navigation is kept inside the
 * content.
 */
#include "tool_widget/tool_window.h"

#include "palette_watcher/m_palette_watcher.h"
#include "widget_util/widget_util.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

ToolWindow::ToolWindow(QWidget* content, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_content(content)
{
    if (QWidget* active = QApplication::activeWindow())
        m_activeWindowFrame = active->frameGeometry();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    content->setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(content->windowTitle());
    connect(content, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    new MPaletteWatcher(this);
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    // The window may be made smaller than the content would like.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    // Gives the window its size now, so that the centring below has real dimensions to work with.
    adjustSize();

    const QRect frame = frameGeometry();
    const bool overWindow = !m_activeWindowFrame.isNull();
    const QPoint anchor = overWindow ? m_activeWindowFrame.center() : QCursor::pos();
    // With an active window at left 100, 800 wide, and a frame 400 wide, x becomes 100 + 200 =
    // 300.
    int x = overWindow
                ? m_activeWindowFrame.left() + (m_activeWindowFrame.width() - frame.width()) / 2
                : anchor.x() - frame.width() / 2;
    int y = overWindow
                ? m_activeWindowFrame.top() + (m_activeWindowFrame.height() - frame.height()) / 2
                : anchor.y() - frame.height() / 2;
    QScreen* screen = QGuiApplication::screenAt(anchor);
    // The anchor can lie on no screen at all, for example when the active window is mostly dragged
    // off the desktop.
    if (!screen)
        screen = this->screen();
    // QRect::right() is the last column inside, hence the + 1 below. On a screen with columns 0 to
    // 1919, a frame 400 wide gets x of at most 1520; one 2000 wide would get -80, which the outer
    // max lifts to 0.
    const QRect available = screen->availableGeometry();
    // The top-left corner wins when the frame is larger than the screen.
    x = std::max(std::min(x, available.right() + 1 - frame.width()), available.left());
    y = std::max(std::min(y, available.bottom() + 1 - frame.height()), available.top());
    move(x, y);
}

ToolWindow::~ToolWindow() = default;

bool ToolWindow::hasHeightForWidth() const
{
    // The default would ask the layout, and through it the content, which could tie the window's
    // height to its width.
    return false;
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        // Goes through closeEvent(), so the content can still refuse.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    if (!m_content) {
        event->accept();
        return;
    }
    event->ignore();
    m_content->close();
}

bool ToolWindow::focusNextPrevChild(bool next)
{
    QWidget* scope = m_content;
    if (!scope)
        return true;
    // For a scroll area the search starts at the widget it scrolls, not at the area itself.
    if (auto* scrollArea = qobject_cast<QScrollArea*>(scope)) {
        if (scrollArea->widget())
            scope = scrollArea->widget();
    }
    if (QWidget* widget = WidgetUtil::nextFocusWidget(scope, nullptr, next, true))
        widget->setFocus(Qt::TabFocusReason);
    // Reports the key as handled even when no widget was found, so the focus does not move on
    // elsewhere.
    return true;
}
