#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QShortcut;
class QWidget;

namespace text_message_pane_impl {

class TextMessageWidgets;

// Selects text across the messages of a list as in one document: a drag
// spans a rectangle from the press point to the mouse, and each message
// selects its share of it. A double click selects a word, a triple click the
// whole message. Copy and Select All work while the focus is in the list.
class TextMessageWidgetsSelectionEngine : public QObject
{
public:
    // Monotonic milliseconds.
    using Clock = std::function<qint64()>;

    explicit TextMessageWidgetsSelectionEngine(TextMessageWidgets* messageList);

    // Replaces the monotonic clock that tells double clicks from single ones.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // From the press point to the current point, in the list's coordinates.
    QRect selectionRect() const { return QRect(m_pressPoint, m_currentPoint); }
    int clickCount() const { return m_clickCount; }
    QShortcut* copyShortcut() const { return m_copyShortcut; }
    QShortcut* selectAllShortcut() const { return m_selectAllShortcut; }

    // One message alone as its bare text; several each under their header line.
    void copy();
    void selectAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onRelease(const QPoint& position);
    void resetSelection();
    void applySelection();

    TextMessageWidgets* m_messageList;
    Clock m_clock;
    // Of the previous left release.
    std::optional<qint64> m_releaseMillis;
    int m_clickCount = 0;
    QPoint m_pressPoint{0, 0};
    QPoint m_currentPoint{-1, -1};
    QShortcut* m_copyShortcut;
    QShortcut* m_selectAllShortcut;
};

} // namespace text_message_pane_impl
