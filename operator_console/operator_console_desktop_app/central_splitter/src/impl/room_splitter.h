#pragma once

// The splitter keeps its boundary widget in a QPointer, which needs the class.
#include "splitter/splitter_boundary_base_widget.h"
#include "splitter/splitter_widget.h"

#include <QPointer>

class InputPane;
class PanePlace;
class Profile;
class TextMessagePane;
class ViewContext;
struct MessageListPlace;

namespace central_splitter_impl {

// One room's page: the place of its message list above the place of its input
// pane, which keeps its height when the window grows. All rooms share one
// remembered boundary.
class RoomSplitter : public SplitterWidget
{
    Q_OBJECT

public:
    RoomSplitter(qint64 roomId, ViewContext* context, QWidget* parent);
    ~RoomSplitter() override;

    qint64 roomId() const { return m_roomId; }
    PanePlace* textMessagePanePlace() const { return m_textMessagePanePlace; }
    PanePlace* inputPanePlace() const { return m_inputPanePlace; }
    InputPane* inputPane() const { return m_inputPane; }

    // Where its message list is, to be shown there again when the page is
    // made anew.
    MessageListPlace messageListPlace() const;
    void restoreMessageListPlace(const MessageListPlace& place);

    // Handed on to the input pane put into this page.
    void insertTextIntoInputPane(const QString& text);
    void focusInputPane();

private:
    qint64 m_roomId;
    ViewContext* m_context;
    QPointer<Profile> m_profile;
    PanePlace* m_textMessagePanePlace;
    PanePlace* m_inputPanePlace;
    TextMessagePane* m_textMessagePane;
    InputPane* m_inputPane;
};

} // namespace central_splitter_impl
