#pragma once

#include "impl/text_message_widget_data.h"

#include <QTextCursor>
#include <QWidget>

class CurrentTextMessageEdit;
class QPainterPath;
class ViewContext;

namespace text_message_pane_impl {

class TextMessageContentWidget;
class TextMessageEditedTimeWidget;
class TextMessageUserNicknameWidget;

// One message of the list: its nickname line, then its content and edit
// time on a rounded bubble whose colour tells system messages, own messages,
// other operators' and visitors' apart. A blue frame marks the message being
// edited. Its record is fixed: an updated message gets a new widget.
class TextMessageWidget : public QWidget
{
public:
    TextMessageWidget(qint64 roomId, ViewContext* viewContext, const TextMessageWidgetData& data,
                      QWidget* parent);

    qint64 roomId() const { return m_roomId; }
    const TextMessageWidgetData& data() const { return m_data; }

    // Nothing for a system message, which has no nickname line.
    void setNicknameVisible(bool visible);
    bool isNicknameVisible() const;

    // Content and edit time grown by the bubble margins.
    QRect bubbleRect() const;
    bool bubbleContains(const QPoint& point) const;

    // Points in this widget's coordinates.
    QString anchorAt(const QPoint& point) const;
    QImage imageAt(const QPoint& point) const;
    QString text() const;
    QString selectedText() const;
    bool hasSelection() const;
    void clearSelection();
    void selectAt(const QPoint& point, QTextCursor::SelectionType type);
    // Cut to the content first.
    void selectInRect(const QRect& rect);

    TextMessageContentWidget* contentWidget() const { return m_contentWidget; }
    TextMessageUserNicknameWidget* nicknameWidget() const { return m_nicknameWidget; }
    TextMessageEditedTimeWidget* editedTimeWidget() const { return m_editedTimeWidget; }

    // The bubble's fill before any frame.
    QColor bubbleColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onCurrentTextMessageEditChanged(const CurrentTextMessageEdit& current,
                                         const CurrentTextMessageEdit& old);
    bool isSystem() const { return m_data.m_look == TextMessageWidgetLook::System; }
    bool isBeingEdited() const;
    QMargins bubbleMargins() const;
    QPainterPath bubbleOutline(int inset) const;

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetData m_data;
    TextMessageUserNicknameWidget* m_nicknameWidget = nullptr;
    TextMessageContentWidget* m_contentWidget;
    TextMessageEditedTimeWidget* m_editedTimeWidget = nullptr;
};

} // namespace text_message_pane_impl
