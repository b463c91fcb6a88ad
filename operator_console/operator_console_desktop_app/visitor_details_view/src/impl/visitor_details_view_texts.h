/*
 * Gives the visitor page builder and the details window their captions through static accessors,
 * so no object is needed to read one.
 */
#pragma once

#include <QString>

namespace visitor_details_view_impl {

// The visitor details window's texts, in the current display language.
class VisitorDetailsViewTexts
{
public:
    // These return references, so the string behind each one must outlive the call. The page
    // builder joins them into its markup without escaping them, so a caption holding "<" or "&"
    // would be read as HTML.
    static const QString& browser();
    static const QString& capital();
    static const QString& city();
    static const QString& country();
    static const QString& countryFlag();
    static const QString& countryInfo();
    static const QString& currency();
    static const QString& currentPage();
    static const QString& customFields();
    static const QString& generalInfo();
    static const QString& hostName();
    static const QString& ipAddress();
    static const QString& location();
    static const QString& navigations();
    static const QString& os();
    static const QString& otherDetails();
    static const QString& population();
    static const QString& referrer();
    static const QString& region();
    static const QString& roomDetails();
    static const QString& subcontinent();
    static const QString& userAgent();
    static const QString& visitorDetails();
    static const QString& zipCode();
};

} // namespace visitor_details_view_impl
