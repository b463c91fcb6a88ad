#pragma once

#include <QString>

namespace status_bar_impl {

// The status bar's captions in the current display language (English where
// it has none).
class StatusBarTexts
{
public:
    static const QString& profile();
    static const QString& myChats();
    static const QString& monitoredChats();
    static const QString& visitors();
    static const QString& visitorsLoading();
    static const QString& onlineOperators();
    static const QString& status();
    static const QString& secure();
};

} // namespace status_bar_impl
