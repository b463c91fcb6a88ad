/*
 * Reserves room for emoticon objects in a text document and paints them. Both entry points read
 * the Emoticon from the format; a format without one is logged, gets zero size and is not painted.
 * Painting asks the shared renderer for a picture in device pixels and centres it in the given
 * rectangle.
 */
#include "impl/emoticon_text_object.h"

#include "emoticon_renderer.h"
#include "emoticon_text_util.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace emoticons_impl {

namespace {

const Emoticon* emoticonOrLog(const QTextFormat& format)
{
    const Emoticon* emoticon = EmoticonTextUtil::emoticonFromFormat(format);
    if (!emoticon)
        qCritical() << "Can't extract Emoticon from QTextFormat:" << format;
    return emoticon;
}

} // namespace

EmoticonTextObject::EmoticonTextObject(QObject* parent)
    : QObject(parent)
{}

QSizeF EmoticonTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    if (!emoticonOrLog(format))
        return QSizeF(0, 0);
    const QFontMetricsF metrics(format.toCharFormat().font());
    const qreal height = metrics.ascent() + metrics.descent();
    // Four units wider than high, which leaves two on either side of a square picture: a font
    // height of 16 gives 20 by 16.
    return QSizeF(height + 4, height);
}

void EmoticonTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                                    int, const QTextFormat& format)
{
    const Emoticon* emoticon = emoticonOrLog(format);
    if (!emoticon)
        return;
    const QPaintDevice* device = document ? document->documentLayout()->paintDevice() : nullptr;
    const qreal ratio =
        device ? device->devicePixelRatioF() : (qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    // At ratio 1.5 a rectangle 17 high asks for floor(25.5) = 25 pixels.
    QImage image =
        EmoticonRenderer::instance()->render(emoticon, int(std::floor(ratio * rect.height())));
    if (image.isNull())
        return;
    // Changes just this copy: QImage is implicitly shared and detaches from the cached one.
    image.setDevicePixelRatio(ratio);
    const qreal width = std::round(image.width() / ratio);
    const qreal height = std::round(image.height() / ratio);
    painter->drawImage(
        QPointF(rect.x() + (rect.width() - width) * 0.5, rect.y() + (rect.height() - height) * 0.5),
        image);
}

} // namespace emoticons_impl
