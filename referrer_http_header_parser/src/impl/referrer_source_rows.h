#pragma once

namespace referrer_http_header_parser {

// One row of the built-in table, as data/referrer_sources.csv holds it.
struct ReferrerSourceRow
{
    const char* id;
    const char* name;
    const char* pattern;
    const char* queryKeys;
    int category;
};

extern const ReferrerSourceRow referrerSourceRows[];
extern const int referrerSourceRowCount;

} // namespace referrer_http_header_parser
