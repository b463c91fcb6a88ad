#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class ModelEvent;
class ProfileUpdatedEvent;
class ViewContext;

namespace room_tab_pane_impl {

// The count of new incoming messages of a chat of the operator's, as an
// orange tag; hidden when there are none.
class NewMessagesIndicator : public QWidget
{
    Q_OBJECT

public:
    NewMessagesIndicator(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    // Renders the tag; painting only draws what it rendered.
    void adjust();
    const QImage& image() const { return m_image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onModelEvent(const ModelEvent& event);
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void clearTag();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QImage m_image;
    // What the image shows, at which size and colour.
    QString m_look;
};

} // namespace room_tab_pane_impl
