#pragma once

#include <QList>
#include <QWidget>

class ModelEvent;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidget;
class TextMessageWidgetsSelectionEngine;

// The room's messages top to bottom, one widget each, in id order. Every
// rebuild derives the widgets and their nickname lines from the room's
// messages; widgets of messages still there are kept.
//
// The message widgets lie in chunks of consecutive messages, the chunks in
// the list: Qt walks a widget's children to paint it, to find the widget
// under the pointer and to know what is opaque, so a new message costs a
// walk over one chunk and the chunks, not over every message of the room.
class TextMessageWidgets : public QWidget
{
public:
    TextMessageWidgets(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // In display order.
    QList<TextMessageWidget*> textMessageWidgets() const;
    TextMessageWidget* findTextMessageWidget(qint64 textMessageId) const;
    // Where a message widget lies in the list's coordinates.
    QRect rowRect(const TextMessageWidget* widget) const;

    void adjust();

    TextMessageWidgetsSelectionEngine* selectionEngine() const { return m_selectionEngine; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);
    // A message newer than every shown one gets its widget below them, with
    // no walk over the others; false when a rebuild must place it.
    bool appendNewest(qint64 textMessageId);
    // In display order.
    QList<QWidget*> chunks() const;
    QWidget* newChunk();
    // The chunks' order in the list, laying the list out anew when it changed.
    void setChunks(const QList<QWidget*>& chunks);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetsSelectionEngine* m_selectionEngine;
    qsizetype m_rowCount = 0;
};

} // namespace text_message_pane_impl
