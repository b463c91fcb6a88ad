#pragma once

#include <QString>

namespace left_tool_bar_impl {

// The light/dark toggle's tool tips in the current display language (English
// where it has none).
class LeftToolBarTexts
{
public:
    static const QString& darkMode();
    static const QString& lightMode();
};

} // namespace left_tool_bar_impl
