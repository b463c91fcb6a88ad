#pragma once

#include <QByteArray>

#include <array>

class QDomDocument;

namespace geo_map_renderer_impl {

enum class SvgDocumentKind
{
    Ocean,
    Land,
    Lakes,
    Countries,
    TimeZones,
    Shadow,
    Grid,
    Clocks,
    Wrapper,
};
constexpr int svgDocumentCount = 9;

// The map's resource documents. They are kept as bytes that nobody changes, so
// every thread may read them; QDom is not thread-safe, so each caller parses a
// DOM of its own and edits that.
class SvgDocuments
{
public:
    SvgDocuments();

    // Empty when the resource is missing.
    const QByteArray& bytes(SvgDocumentKind kind) const;
    // A new DOM; an empty document when the resource does not parse.
    QDomDocument document(SvgDocumentKind kind) const;

    static QString resourcePath(SvgDocumentKind kind);

private:
    std::array<QByteArray, svgDocumentCount> m_bytes;
};

// The process-wide documents, read on first use (safe against concurrent
// first calls).
const SvgDocuments& svgDocuments();

} // namespace geo_map_renderer_impl
