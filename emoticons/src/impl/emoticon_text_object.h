#pragma once

#include <QObject>
#include <QTextObjectInterface>

namespace emoticons_impl {

// Sizes and paints emoticon objects with the renderer's pictures. Stateless:
// one handler serves every document.
class EmoticonTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit EmoticonTextObject(QObject* parent = nullptr);

    // A little wider than high: the height of the format's font.
    QSizeF intrinsicSize(QTextDocument* document, int positionInDocument,
                         const QTextFormat& format) override;
    // The picture, drawn at device pixels and centred in the rectangle.
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                    int positionInDocument, const QTextFormat& format) override;
};

} // namespace emoticons_impl
