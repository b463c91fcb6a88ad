#pragma once

#include <QWidget>

class QString;
class ViewContext;

// The strip below a room's messages in which the operator writes, sends and
// edits the room's messages: its tool bar, the editor and the send and
// cancel-edit buttons. The room's page makes one and owns it.
class InputPane : public QWidget
{
public:
    static InputPane* create(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // At the editor's cursor, over its selection, as one undo step.
    virtual void insertText(const QString& text) = 0;

protected:
    explicit InputPane(QWidget* parent);
};
