#pragma once

#include <QPointer>
#include <QWidget>

class MLabel;
class ModelEvent;
class TypingIndicator;
class ViewContext;

namespace text_message_pane_impl {

// "Ann is typing..." with pulsing dots, over the bottom-left corner of the
// pane, while the pane's room is the current one and somebody in it types.
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    // Null while hidden.
    TypingIndicator* dots() const;
    MLabel* label() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);
    void updateGeometry();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_dots;
    QPointer<MLabel> m_label;
};

} // namespace text_message_pane_impl
