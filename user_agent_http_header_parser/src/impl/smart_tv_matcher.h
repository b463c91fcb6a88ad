#pragma once

#include "impl/os_matcher.h"
#include "impl/version_tables.h"

#include <QList>

#include <utility>

namespace user_agent_http_header_parser {

// Television sets other than HbbTV and Tizen ones; the version names the brand.
class SmartTVMatcher : public OsMatcher
{
public:
    SmartTVMatcher();

    QString version(const QString& userAgent) const override;

    // Brand name and the pattern that recognises it, in the order they are tried.
    static const QList<std::pair<QString, QString>>& brands();
};

} // namespace user_agent_http_header_parser
