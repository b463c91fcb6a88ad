/*
 * Loads the scale variants of a picture from the resources and serves them at the size a DpiInfo
 * asks for. load() fills m_images, keyed by percent; image() looks in the cache first and
 * otherwise lets scaledImage() pick a variant through choseBestFittingImage() and resize it if the
 * percentages differ. load() has to run before image(), because results are cached, failed ones
 * included.
 */
#include "graphics/image_resource.h"

#include "graphics/dpi_info.h"

#include <QDebug>
#include <QResource>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
struct ScaleVariant
{
    int percent;
    const char* suffix;
};

constexpr ScaleVariant scaleVariants[] = {
    {100, ""}, {125, "-@1.25x"}, {150, "-@1.5x"}, {175, "-@1.75x"}, {200, "-@2x"}, {250, "-@2.5x"},
};

// The fields are copied one by one into 16 bytes, so no padding gets into the key and equal values
// give equal keys. The memcpy calls must fill the whole array, as it starts uninitialized.
QByteArray cacheKey(const DpiInfo& dpiInfo)
{
    const qint32 x = dpiInfo.logicalDpiX();
    const qint32 y = dpiInfo.logicalDpiY();
    const double ratio = dpiInfo.devicePixelRatio();
    QByteArray key(int(sizeof x + sizeof y + sizeof ratio), Qt::Uninitialized);
    char* out = key.data();
    std::memcpy(out, &x, sizeof x);
    std::memcpy(out + sizeof x, &y, sizeof y);
    std::memcpy(out + sizeof x + sizeof y, &ratio, sizeof ratio);
    return key;
}
} // namespace

// The cache owns its images, so pointers obtained from image() end with this object.
ImageResource::~ImageResource()
{
    qDeleteAll(m_cache);
}

bool ImageResource::load(const QString& fileName)
{
    for (const ScaleVariant& variant : scaleVariants) {
        const QImage image = loadImage(fileName, QString::fromLatin1(variant.suffix));
        if (!image.isNull())
            m_images.insert(variant.percent, image);
    }
    if (m_images.isEmpty()) {
        qCritical() << "No images found by fileName:" << fileName;
        return false;
    }
    return true;
}

QImage ImageResource::loadImage(const QString& fileName, const QString& suffix)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        qCritical() << "Wrong image fileName (file extension expected):" << fileName;
        return QImage();
    }
    // The suffix goes before the extension: "a/b.png" with "-@2x" becomes "a/b-@2x.png".
    const QString path = fileName.left(dot) + suffix + fileName.mid(dot);
    // Asking for the resource first keeps a missing variant silent, while one that exists but
    // cannot be decoded is logged below.
    const QResource resource(path);
    if (!resource.isValid() || resource.size() <= 0)
        return QImage();
    QImage image;
    if (!image.load(path)) {
        qCritical() << "Cannot load QImage from actually existing resource:" << path;
        return QImage();
    }
    return image;
}

bool ImageResource::choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image,
                                          int* actualScalePercent, int* requiredScalePercent) const
{
    const int px = int(dpiInfo.logicalDpiX() / 96.0 * 100);
    const int py = int(dpiInfo.logicalDpiY() / 96.0 * 100);
    // The larger axis counts, times the pixel ratio: 96 DPI at ratio 1.5 requires 150, and so does
    // 144 DPI at ratio 1.
    const int required = int(std::max(px, py) * dpiInfo.devicePixelRatio());

    const QImage* chosen = nullptr;
    int chosenPercent = 100;
    // QMap iterates by ascending percent, so the search can stop at the first variant that is
    // large enough. For 110 the remainders at 125 are 10 and 15, so 100 stays; for 120 they are 20
    // and 5, so 125 is taken. A required value of 0 stops at the first variant, before the modulo
    // by it.
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        const int p = it.key();
        // Remainders, not distances: with the usual variants they agree, and
        // a tie goes to the larger variant.
        if (chosen && required < p && (required % chosenPercent) < (p % required))
            break;
        chosen = &it.value();
        chosenPercent = p;
        if (p >= required)
            break;
    }
    if (!chosen) {
        qCritical() << "Image not found";
        return false;
    }
    if (chosenPercent < 100 || chosenPercent > 1000) {
        qCritical() << "Wrong actualScalePercent:" << chosenPercent;
        return false;
    }
    *image = *chosen;
    // This detaches the caller's copy; the variant in m_images keeps its own ratio.
    image->setDevicePixelRatio(dpiInfo.devicePixelRatio());
    *actualScalePercent = chosenPercent;
    *requiredScalePercent = required;
    return true;
}

QImage ImageResource::scaledImage(const DpiInfo& dpiInfo) const
{
    QImage image;
    int actual = 0;
    int required = 0;
    if (!choseBestFittingImage(dpiInfo, &image, &actual, &required))
        return QImage();
    if (actual == required)
        return image;
    // A 16 pixel wide variant of 100 percent required at 110 becomes 17.6 and is rounded to 18.
    const double factor = double(required) / actual;
    QImage scaled = image.scaled(int(std::lround(image.width() * factor)),
                                 int(std::lround(image.height() * factor)), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpiInfo.devicePixelRatio());
    return scaled;
}

const QImage* ImageResource::image(const DpiInfo& dpiInfo)
{
    const QByteArray key = cacheKey(dpiInfo);
    if (QImage* cached = m_cache.value(key))
        return cached;
    // A null result is cached as well, so a failed lookup is not repeated or logged again for the
    // same DpiInfo. The hash holds pointers, so an image stays at its address when the hash grows.
    auto* image = new QImage(scaledImage(dpiInfo));
    m_cache.insert(key, image);
    return image;
}
