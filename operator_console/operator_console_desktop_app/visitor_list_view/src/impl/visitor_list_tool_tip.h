#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextBrowser>

#include <optional>

class QTimer;

namespace visitor_list_view_impl {

class VisitorTableView;

// The visitor table's large tool tip: a frameless top-level window with the
// visitor's general information, or over the Current Page column the recent
// pages. It follows the mouse over the rows and shows once the mouse has
// rested for a second; a click, a wheel turn, a key, focus loss or leaving
// the rows hides it. It opens no links and loads nothing from outside.
class VisitorListToolTip : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr int restMs = 1000;
    static constexpr int pagesWidth = 300;
    static constexpr int generalInfoWidth = 560;

    // No parent: the table view deletes it.
    explicit VisitorListToolTip(VisitorTableView* tableView);
    ~VisitorListToolTip() override;

    // The top-left corner for a tip of `size` shown for the cursor at
    // `anchor` on `screen`: above and left of the cursor, else below or right
    // of it, else against the screen's right or bottom edge. None when the
    // tip is larger than the screen.
    static std::optional<QPoint> placement(const QPoint& anchor, const QSize& size,
                                           const QRect& screen);

    const QString& html() const { return m_html; }
    QTimer* timer() const { return m_timer; }
    QPoint anchor() const { return m_anchor; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void timeOutToolTip();
    void updatePalette();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void updateAt(const QPoint& globalPosition);
    // False when the tip does not fit on the anchor's screen.
    bool place();
    void reset();
    void takePaletteOf(const QWidget* tableView);

    QString m_html;
    QTimer* m_timer;
    QPointer<VisitorTableView> m_tableView;
    QPoint m_anchor;
    // Where the cursor was at the last update, and where it was last seen:
    // positions come from the events, which carry them on every platform.
    QPoint m_cursorPosition;
    QPoint m_lastSeenCursorPosition;
};

} // namespace visitor_list_view_impl
