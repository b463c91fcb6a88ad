#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMap>

class DpiInfo;
class QString;

// One picture of the program's resources with its scale variants
// ("-@1.25x" ... "-@2.5x" before the extension). Hands out the variant that
// fits a DpiInfo, scaled to the exact size, and keeps it per DpiInfo.
class ImageResource
{
public:
    ImageResource() = default;
    ~ImageResource();
    ImageResource(const ImageResource&) = delete;
    ImageResource& operator=(const ImageResource&) = delete;

    // False (logged) when no variant exists; earlier variants are kept.
    bool load(const QString& fileName);
    // Resources only; a missing variant is a null image without a log line.
    static QImage loadImage(const QString& fileName, const QString& suffix);

    bool choseBestFittingImage(const DpiInfo& dpiInfo, QImage* image, int* actualScalePercent,
                               int* requiredScalePercent) const;
    QImage scaledImage(const DpiInfo& dpiInfo) const;
    // Never null; may point to a null image. Owned by the resource.
    const QImage* image(const DpiInfo& dpiInfo);

private:
    QMap<int, QImage> m_images;
    QHash<QByteArray, QImage*> m_cache;
};
