#pragma once

#include <QString>

class MPalette;
class QImage;
class Visitor;

namespace visitor_details_view_impl {

// Builds the general-information page of one visitor: Location and Country
// Info side by side, then Custom Fields (when there are any) and Other Details.
class VisitorGeneralInfoHtml
{
public:
    VisitorGeneralInfoHtml(const Visitor* visitor, const MPalette* palette);

    QString page() const;
    QString css() const;
    QString locationTable() const;
    // Empty for a country the list does not know.
    QString countryInfoTable() const;
    // Empty for a visitor without custom fields.
    QString customFieldsTable() const;
    QString otherDetailsTable() const;

    // Plain text escaped; http and https addresses (and www hosts) as links.
    static QString valueToHtml(const QString& value);
    static QString imageToHtml(const QImage& image);

private:
    const Visitor* m_visitor;
    const MPalette* m_palette;
};

} // namespace visitor_details_view_impl
