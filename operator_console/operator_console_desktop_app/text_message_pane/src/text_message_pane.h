#pragma once

#include <QWidget>

class ViewContext;

// The messages of one chat room as a scrolling list of speech bubbles, with
// the line that names who in the room is typing. The room's page makes one
// and owns it; it offers nothing beyond being a widget.
class TextMessagePane : public QWidget
{
public:
    static TextMessagePane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    explicit TextMessagePane(QWidget* parent);
};
