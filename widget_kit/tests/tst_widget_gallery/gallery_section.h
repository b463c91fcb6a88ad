#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One group of kit widgets in the gallery. Each kit area adds its own file
// here with a registration at namespace scope; the gallery shows the sections
// by their order. A section is made as a child of its place in the gallery,
// so it has its palette from the start.
struct GallerySection
{
    int order;
    QString title;
    std::function<QWidget*(QWidget* parent)> create;
};

QList<GallerySection>& gallerySections();

struct GallerySectionRegistration
{
    GallerySectionRegistration(int order, const QString& title,
                               std::function<QWidget*(QWidget* parent)> create);
};
