#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

namespace user_agent_http_header_parser {

// Android, found by its name or by one of its older handsets, with the
// release name of its version.
class AndroidMatcher : public OsMatcher
{
public:
    AndroidMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    // The Android version rule on its own, for the television variant too.
    static QString versionOf(const QString& userAgent);
    static const VersionTable& deviceVersions();
    static QString releaseName(const QString& version);
};

} // namespace user_agent_http_header_parser
