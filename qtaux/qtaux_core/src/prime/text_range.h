#pragma once

// A half-open range [begin, end) of UTF-16 positions in a text, or the null range.
struct TextRange
{
    TextRange() = default;
    TextRange(int begin, int end)
        : isNull(false)
        , begin(begin)
        , end(end)
    {}

    static TextRange null() { return {}; }

    int length() const { return end - begin; }

    bool operator==(const TextRange& other) const = default;

    bool isNull = true;
    int begin = 0;
    int end = 0;
};
