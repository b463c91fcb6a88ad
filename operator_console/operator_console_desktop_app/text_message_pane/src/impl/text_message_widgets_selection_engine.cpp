/*
 * Turns mouse input on a message list into one selection that runs across its messages, and puts
 * the selected text on the clipboard. The event filter records the press point, follows the drag
 * and hands left releases to onRelease(), which counts quick clicks. Drags, plain clicks and
 * Select All set two points in the list's coordinates and then call applySelection(), which works
 * out the share of each message from them. The selected text itself is held by the message
 * widgets, so copy() asks them and not the points.
 */
#include "impl/text_message_widgets_selection_engine.h"

#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>

namespace text_message_pane_impl {

TextMessageWidgetsSelectionEngine::TextMessageWidgetsSelectionEngine(
    TextMessageWidgets* messageList)
    : QObject(messageList)
    , m_messageList(messageList)
    , m_clock([] {
        // A timer started afresh on each call yields the current monotonic time. Only the
        // difference between two readings is used, so the reference point does not matter.
        QElapsedTimer timer;
        timer.start();
        return timer.msecsSinceReference();
    })
    , m_copyShortcut(new QShortcut(QKeySequence::Copy, messageList))
    , m_selectAllShortcut(new QShortcut(QKeySequence::SelectAll, messageList))
{
    // Scoped to the list: an editor elsewhere in the window keeps its own
    // Copy, and the lists of other rooms do not compete.
    m_copyShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    m_selectAllShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copyShortcut, &QShortcut::activated, this, &TextMessageWidgetsSelectionEngine::copy);
    connect(m_selectAllShortcut, &QShortcut::activated, this,
            &TextMessageWidgetsSelectionEngine::selectAll);
    messageList->setMouseTracking(true);
    messageList->installEventFilter(this);
}

bool TextMessageWidgetsSelectionEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_messageList)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    // The window system delivers the second press of a quick pair as a
    // double click, not as a press.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_pressPoint = mouse->position().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            onRelease(mouse->position().toPoint());
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press point of (0, 0) stands for no press. After a double or triple click it is back
        // at that value, so a small move before the next press does not replace the selected word
        // or message.
        if (mouse->buttons() == Qt::LeftButton && m_pressPoint != QPoint(0, 0)) {
            m_currentPoint = mouse->position().toPoint();
            applySelection();
        }
        break;
    }
    case QEvent::Leave:
        m_messageList->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Counts a release as part of a series when it follows the previous one within the double click
// interval. With an interval of 400 ms, releases at 1000, 1300 and 1600 count 1, 2 and 3; a fourth
// at 1900 counts 4 and is handled like a single one.
void TextMessageWidgetsSelectionEngine::onRelease(const QPoint& position)
{
    // The first release has no previous one: it is a single click.
    const qint64 now = m_clock();
    const bool quick =
        m_releaseMillis && now - *m_releaseMillis <= QApplication::doubleClickInterval();
    m_releaseMillis = now;
    m_clickCount = quick ? m_clickCount + 1 : 1;

    if (m_clickCount == 2 || m_clickCount == 3) {
        // Empties the span and clears every message first, since the word or message is then
        // selected in one widget only.
        resetSelection();
        applySelection();
        const QTextCursor::SelectionType type =
            m_clickCount == 2 ? QTextCursor::WordUnderCursor : QTextCursor::Document;
        for (TextMessageWidget* widget : m_messageList->textMessageWidgets()) {
            const QRect row = m_messageList->rowRect(widget);
            if (row.contains(position)) {
                widget->selectAt(position - row.topLeft(), type);
                break;
            }
        }
        return;
    }
    m_currentPoint = position;
    // A release at the very point of the press is a plain click and drops the selection.
    if (m_currentPoint == m_pressPoint)
        resetSelection();
    applySelection();
}

void TextMessageWidgetsSelectionEngine::resetSelection()
{
    // These corners make a rectangle of zero width and height, which applySelection() recognises
    // as null and takes as nothing selected.
    m_pressPoint = QPoint(0, 0);
    m_currentPoint = QPoint(-1, -1);
}

void TextMessageWidgetsSelectionEngine::applySelection()
{
    const QList<TextMessageWidget*> widgets = m_messageList->textMessageWidgets();
    const QRect spanned = selectionRect();
    if (spanned.isNull()) {
        for (TextMessageWidget* widget : widgets)
            widget->clearSelection();
        return;
    }
    // A drag upwards or to the left puts the current point before the press point; the corners
    // must be in order before rows are compared with the rectangle.
    const QRect r = spanned.normalized();
    for (TextMessageWidget* widget : widgets) {
        const QRect g = m_messageList->rowRect(widget);
        if (!g.intersects(r)) {
            widget->clearSelection();
            continue;
        }
        // Take rows 300 wide and 100 high and a drag from (50, 30) to (80, 250). The first row is
        // selected from (50, 30) to its end at (299, 99), the second whole, and the third from its
        // start to (80, 50) in its own coordinates.
        const QRect i = r.intersected(g);
        // A message the selection runs through is taken from its start or
        // to its end.
        const QPoint topLeft = r.top() < i.top() ? g.topLeft() : i.topLeft();
        const QPoint bottomRight = i.bottom() < r.bottom() ? g.bottomRight() : i.bottomRight();
        widget->selectInRect(QRect(topLeft, bottomRight).translated(-g.topLeft()));
    }
}

void TextMessageWidgetsSelectionEngine::selectAll()
{
    // While a large message grows, its rows run ahead of the list's height.
    int bottom = m_messageList->height() - 1;
    const QList<TextMessageWidget*> widgets = m_messageList->textMessageWidgets();
    if (!widgets.isEmpty())
        bottom = std::max(bottom, m_messageList->rowRect(widgets.last()).bottom());
    // Select All is expressed as a drag over the whole list, so the same code serves both. With a
    // list 500 high whose last row ends at 620, the span reaches down to 620.
    m_pressPoint = QPoint(0, 0);
    m_currentPoint = QPoint(m_messageList->width() - 1, bottom);
    applySelection();
}

void TextMessageWidgetsSelectionEngine::copy()
{
    // Gathered before any text is built, because the number of selected messages decides whether
    // header lines are needed.
    QList<TextMessageWidget*> selected;
    for (TextMessageWidget* widget : m_messageList->textMessageWidgets()) {
        if (widget->hasSelection())
            selected.append(widget);
    }
    // With nothing selected the clipboard keeps what it holds.
    if (selected.isEmpty())
        return;
    const bool withHeaders = selected.size() > 1;
    QString text;
    for (const TextMessageWidget* widget : std::as_const(selected)) {
        if (!text.isEmpty())
            text += QLatin1String("\r\n\r\n");
        if (withHeaders)
            text += widget->data().headerLine() + QLatin1String("\r\n");
        text += widget->selectedText();
    }
    QGuiApplication::clipboard()->setText(text);
}

} // namespace text_message_pane_impl
