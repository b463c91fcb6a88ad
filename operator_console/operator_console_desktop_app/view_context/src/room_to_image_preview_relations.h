#pragma once

#include <QMap>
#include <QObject>

class ModelEvent;
class ViewContext;

// Whether each room shows inline image previews. A room takes the profile's
// default when it is created; the operator switches it per room afterwards,
// in memory only.
class RoomToImagePreviewRelations : public QObject
{
    Q_OBJECT

public:
    RoomToImagePreviewRelations(ViewContext* context, QObject* parent);

    // Rooms without an entry answer with the profile's default.
    bool isImagePreviewShown(qint64 roomId) const;
    // Announced through ViewContext::roomToImagePreviewRelationsChanged; a
    // room without an entry is left alone.
    void setImagePreviewShown(qint64 roomId, bool shown);

private slots:
    void onModelEvent(const ModelEvent& event);

private:
    ViewContext* m_context;
    QMap<qint64, bool> m_imagePreviewShownByRoomId;
};
