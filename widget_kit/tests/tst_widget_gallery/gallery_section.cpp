/*
 * Keeps the one list of gallery sections and sorts it anew on each registration, where sections of
 * equal order stay in the sequence in which they registered.
 */
#include "gallery_section.h"

#include <algorithm>

QList<GallerySection>& gallerySections()
{
    // Built on first use, so registrations during static initialization find it ready whichever
    // file starts first.
    static QList<GallerySection> sections;
    return sections;
}

GallerySectionRegistration::GallerySectionRegistration(
    int order, const QString& title, std::function<QWidget*(QWidget* parent)> create)
{
    QList<GallerySection>& sections = gallerySections();
    sections.append(GallerySection{order, title, std::move(create)});
    std::stable_sort(
        sections.begin(), sections.end(),
        [](const GallerySection& a, const GallerySection& b) { return a.order < b.order; });
}
