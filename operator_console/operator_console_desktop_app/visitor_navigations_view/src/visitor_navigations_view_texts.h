#pragma once

#include <QString>

namespace visitor_navigations_view_impl {

// The navigation views' texts in the current display language (English where
// it has none).
class VisitorNavigationsViewTexts
{
public:
    static const QString& currentPage();
    static const QString& duration();
    static const QString& enterTime();
    // Ends with a space.
    static const QString& enteredAt();
    static const QString& location();
    static const QString& pagesIn();
    static const QString& visited();
    static const QString& visitedPages();
};

} // namespace visitor_navigations_view_impl
