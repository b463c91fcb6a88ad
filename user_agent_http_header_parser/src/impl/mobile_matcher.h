#pragma once

#include "impl/os_matcher.h"

#include <QStringList>

namespace user_agent_http_header_parser {

// A simple mobile telephone (Java ME and feature phones); never versioned.
class MobileMatcher : public OsMatcher
{
public:
    MobileMatcher();

    QString version(const QString& userAgent) const override;
    bool matches(const QString& userAgent) const override;

    static const QStringList& deviceModels();
};

} // namespace user_agent_http_header_parser
