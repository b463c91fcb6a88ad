#pragma once

#include <QtGlobal>

#include <span>

namespace emoticons_impl {

// One row of the compiled-in emoticon table. All strings are UTF-8.
struct EmoticonTableRow
{
    const char32_t* unicode; // zero-terminated, one code point
    const char* categoryName;
    const char* name;
    const char* svgPath;
    const char* codes[8]; // the filled slots first, null after them
    const char* legacyTitle;
    const char* legacyCode;
    qint32 legacyIndex; // -1 without legacy data
    bool legacy;
};

// The 734 rows, category by category.
std::span<const EmoticonTableRow> emoticonTable();

} // namespace emoticons_impl
