/*
 * Shows one room's message pane in a real window and drives its message list with synthetic mouse
 * events. The constructor builds and shows the pane and lets the event loop turn, so positions can
 * be read right away; after a later change to the room the caller has to call settle() before it
 * asks for points or selections. pointAt() gives list coordinates, which the mouse helpers take
 * and translate for the widget that is hit.
 */
#pragma once

#include "impl/text_message_content_widget.h"
#include "impl/text_message_pane_impl.h"
#include "impl/text_message_widget.h"
#include "impl/text_message_widgets.h"
#include "impl/text_message_widgets_scroll_area.h"
#include "text_message_pane.h"

#include "message_pane_test_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

// A room's pane in a shown window, and the mouse over its message list as a
// person moves it: each event goes to the widget under the point and climbs
// to the list from there.
namespace message_list_test {

// The head line expected above a copied message: the nick, a space, the left-to-right isolate
// U+2066 and the short local time of noon plus the offset.
inline QString header(const QString& nick, qint64 afterMillis)
{
    return nick + QLatin1Char(' ') + QChar(0x2066) +
           message_pane_test::shortTimeAt(message_pane_test::noon + afterMillis);
}

struct ShownList
{
    explicit ShownList(ViewContext* context, QSize size = QSize(420, 400))
    {
        window.resize(size);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        pane = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(
            TextMessagePane::create(message_pane_test::roomA, context, &window));
        layout->addWidget(pane);
        window.show();
        settle();
    }

    static void settle()
    {
        // Handling one event can post another, as a resize posts a layout request, so a single
        // turn may leave the layout unfinished.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    text_message_pane_impl::TextMessageWidgets* list() const
    {
        return pane->scrollArea()->textMessageWidgets();
    }
    text_message_pane_impl::TextMessageWidget* message(int index) const
    {
        return list()->textMessageWidgets().at(index);
    }

    // The list point just right of the text position `position` of a message,
    // halfway down its line.
    QPoint pointAt(int index, int position) const
    {
        const text_message_pane_impl::TextMessageContentWidget* content =
            message(index)->contentWidget();
        const QTextBlock block = content->document()->findBlock(position);
        const QTextLayout* layout = block.layout();
        // `position` counts from the start of the document but a QTextLayout counts from the start
        // of its block, hence the subtraction here and below.
        const QTextLine line = layout->lineForTextPosition(position - block.position());
        const QPointF origin = layout->position();
        const QPoint inContent(int(origin.x() + line.cursorToX(position - block.position())) + 1,
                               int(origin.y() + line.y() + line.height() / 2));
        return content->mapTo(list(), inContent);
    }

    void mouse(QEvent::Type type, const QPoint& listPoint, Qt::MouseButtons buttons)
    {
        // childAt() gives the deepest child at the point and null over bare list; the list itself
        // is then the target.
        QWidget* target = list()->childAt(listPoint);
        if (!target)
            target = list();
        const QPoint local = target->mapFrom(list(), listPoint);
        // A move has no button as its cause. The held buttons travel separately: still the left
        // one during a drag, none on release, because Qt leaves out the button just let go.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    void press(const QPoint& p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void moveTo(const QPoint& p) { mouse(QEvent::MouseMove, p, Qt::LeftButton); }
    void release(const QPoint& p) { mouse(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void drag(const QPoint& from, const QPoint& to)
    {
        press(from);
        moveTo(to);
        release(to);
    }
    void click(const QPoint& p)
    {
        press(p);
        release(p);
    }

    // One entry per message in list order, with "-" for a message without selection, so a
    // comparison also shows where the selection starts and ends.
    QStringList selectedTexts() const
    {
        QStringList texts;
        for (const text_message_pane_impl::TextMessageWidget* widget : list()->textMessageWidgets())
            texts << (widget->hasSelection() ? widget->selectedText() : QStringLiteral("-"));
        return texts;
    }

    QWidget window;
    text_message_pane_impl::TextMessagePaneImpl* pane;
};

} // namespace message_list_test
