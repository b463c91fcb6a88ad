#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One group of kit widgets in the gallery. Each kit area adds its own file
// here with a registration at namespace scope; the gallery shows the sections
// by their order.
struct GallerySection
{
    int order;
    QString title;
    std::function<QWidget*()> create;
};

QList<GallerySection>& gallerySections();

struct GallerySectionRegistration
{
    GallerySectionRegistration(int order, const QString& title, std::function<QWidget*()> create);
};
