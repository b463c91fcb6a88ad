#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

namespace text_message_pane_impl {

class TextMessageContentWidget;

// Clicks on a message's links open them; the cursor shows a hand over links
// and pictures. A click counts only when the press was on the same link and
// the mouse stayed within the drag distance, so a selection dragged across
// a message and let go over a link opens nothing.
class TextMessageContentWidgetMouseEngine : public QObject
{
public:
    explicit TextMessageContentWidgetMouseEngine(TextMessageContentWidget* contentWidget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onPress(const QPoint& position);
    void onRelease(const QPoint& position);
    void onMove(const QPoint& position);
    bool isClick(const QPoint& releasePosition) const;

    TextMessageContentWidget* m_contentWidget;
    bool m_pressed = false;
    QPoint m_pressPosition;
    QString m_pressAnchor;
};

} // namespace text_message_pane_impl
