#pragma once

#include <QObject>

class ModelEvent;

namespace input_pane_impl {

class InputPaneImpl;

// Keeps the pane's editor enabled exactly while the operator may write into the room.
class TextMessageEditorStateWatcher : public QObject
{
    Q_OBJECT

public:
    TextMessageEditorStateWatcher(InputPaneImpl* pane, QObject* parent);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    void evaluate();

    InputPaneImpl* m_pane;
};

} // namespace input_pane_impl
