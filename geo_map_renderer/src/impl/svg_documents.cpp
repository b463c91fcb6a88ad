/*
 * Loads the map's SVG resources into memory once and parses a fresh DOM from those bytes on
 * request. A file that cannot be opened leaves its entry empty, which shows up later as a null
 * document and not as an error here.
 */
#include "impl/svg_documents.h"

#include <QDomDocument>
#include <QFile>
#include <QString>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initGeoMapRendererResources()
{
    Q_INIT_RESOURCE(geo_map_renderer);
}

namespace geo_map_renderer_impl {

namespace {

// Indexed by SvgDocumentKind, so the names must stay in the order of the enumerators.
const char* const svgDocumentFileNames[svgDocumentCount] = {
    "ocean.svg",  "land.svg", "lakes.svg",  "countries.svg", "timezones.svg",
    "shadow.svg", "grid.svg", "clocks.svg", "wrapper.svg",
};

} // namespace

SvgDocuments::SvgDocuments()
{
    // Must run before the first open, since it registers the resources when they are linked from a
    // static library.
    initGeoMapRendererResources();
    for (int i = 0; i < svgDocumentCount; ++i) {
        QFile file(resourcePath(SvgDocumentKind(i)));
        if (file.open(QIODevice::ReadOnly))
            m_bytes[i] = file.readAll();
    }
}

const QByteArray& SvgDocuments::bytes(SvgDocumentKind kind) const
{
    return m_bytes[int(kind)];
}

QDomDocument SvgDocuments::document(SvgDocumentKind kind) const
{
    QDomDocument document;
    if (!document.setContent(bytes(kind)))
        return QDomDocument();
    return document;
}

QString SvgDocuments::resourcePath(SvgDocumentKind kind)
{
    return QStringLiteral(":/geo_map_renderer_impl/") +
           QLatin1String(svgDocumentFileNames[int(kind)]);
}

const SvgDocuments& svgDocuments()
{
    static const SvgDocuments documents;
    return documents;
}

} // namespace geo_map_renderer_impl
