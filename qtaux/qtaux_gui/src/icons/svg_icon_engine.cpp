/*
 * Lets a QIcon draw an SVG at whatever size is requested instead of scaling a stored bitmap.
 * paint() and pixmap() both go through scaledPixmap(), which renders the shared drawing, decides
 * once whether it is grey, and tints it if so. Clones share one IconData, so the renderer,
 * palette, key and grey result are common to them. Nothing is cached as a pixmap here, so a later
 * call picks up the palette's current colours.
 */
#include "icons/svg_icon_engine.h"

#include "graphics/color_filter.h"
#include "icons/svg_icon.h"
#include "palette/m_palette.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>

namespace {
// Unknown lasts until the first render that has pixels; the answer is then kept for the life of
// the shared data.
enum GrayscaleState
{
    Unknown = 0,
    NotGrey = 1,
    Grey = 2
};
} // namespace

struct SvgIconEngine::IconData
{
    // The icon's parsed drawing, shared with it; null for a null icon.
    std::shared_ptr<QSvgRenderer> renderer;
    // Turns null by itself when the palette is destroyed; scaledPixmap() then falls back to the
    // application object's palette.
    QPointer<MPalette> palette;
    QString key;
    int grayscaleState = Unknown;
};

SvgIconEngine::SvgIconEngine(const SvgIcon& icon, MPalette* palette)
    : m_data(std::make_shared<IconData>())
{
    m_data->renderer = icon.m_renderer;
    m_data->palette = palette;
    if (isValid()) {
        m_data->key =
            QString::fromLatin1(QCryptographicHash::hash(icon.data(), QCryptographicHash::Md5));
    } else {
        m_data->key = QStringLiteral("NULL");
    }
}

SvgIconEngine::SvgIconEngine(std::shared_ptr<IconData> data)
    : m_data(std::move(data))
{}

SvgIconEngine::~SvgIconEngine() = default;

// Renders at device resolution: a 16x16 rect at ratio 2 gets a 32x32 pixmap. The source rectangle
// is given in the pixmap's own pixels, so the whole of it lands in rect.
void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap pm = scaledPixmap(rect.size(), mode, state, ratio);
    painter->drawPixmap(QRectF(rect), pm, QRectF(pm.rect()));
}

// The largest size of the drawing's proportions that fits: a 24x48 drawing asked for 32x32 answers
// 16x32. An invalid drawing has no proportions, so the request comes back unchanged.
QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    if (!isValid())
        return size;
    return m_data->renderer->defaultSize().scaled(size, Qt::KeepAspectRatio);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

void SvgIconEngine::addPixmap(const QPixmap&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addPixmap is not supported";
}

void SvgIconEngine::addFile(const QString&, const QSize&, QIcon::Mode, QIcon::State)
{
    qCritical() << "SvgIconEngine::addFile is not supported";
}

QString SvgIconEngine::key() const
{
    return m_data->key;
}

// The copy points to the same IconData, so a grey test made through either one serves both.
QIconEngine* SvgIconEngine::clone() const
{
    return new SvgIconEngine(m_data);
}

bool SvgIconEngine::read(QDataStream&)
{
    qCritical() << "SvgIconEngine::read is not supported";
    return false;
}

bool SvgIconEngine::write(QDataStream&) const
{
    qCritical() << "SvgIconEngine::write is not supported";
    return false;
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {};
}

QString SvgIconEngine::iconName()
{
    return QString();
}

bool SvgIconEngine::isNull()
{
    return !isValid();
}

bool SvgIconEngine::isValid() const
{
    return m_data->renderer && m_data->renderer->isValid();
}

// size is in logical units and scale turns it into pixels. The on/off state has no influence on
// the result.
QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    if (!isValid())
        return QPixmap();

    const MPalette* palette = m_data->palette;
    if (!palette)
        palette = MPalette::forObject(QCoreApplication::instance());

    QImage image(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // No pixels to draw, nor to decide the grey test by for every later render.
    if (image.isNull())
        return QPixmap();
    image.fill(Qt::transparent);
    // With the ratio set before painting, the painter works in logical units, which is why the
    // render rectangle below uses the unscaled size.
    image.setDevicePixelRatio(scale);
    {
        // The inner scope ends the painter before the image is examined and recoloured.
        QPainter painter(&image);
        // The drawing is shared with its icon, whose images may want another mode.
        m_data->renderer->setAspectRatioMode(Qt::KeepAspectRatio);
        m_data->renderer->render(&painter, QRectF(0, 0, size.width(), size.height()));
    }

    // Must run before the tint, which would otherwise give a grey drawing colour. Fully
    // transparent pixels are zero in all channels and so count as grey.
    if (m_data->grayscaleState == Unknown)
        m_data->grayscaleState = image.isGrayscale() ? Grey : NotGrey;

    if (m_data->grayscaleState == Grey) {
        QColor tint;
        switch (mode) {
        case QIcon::Disabled:
            tint = palette->text(2);
            break;
        case QIcon::Selected:
            tint = palette->palette().color(QPalette::HighlightedText);
            break;
        case QIcon::Normal:
        case QIcon::Active:
            tint = palette->text(0);
            break;
        }
        image = ColorFilter(0, 0, 0, tint).filtered(image);
    }
    return QPixmap::fromImage(image);
}
