#pragma once

#include <QString>

// The mutex by which an installer sees that the program runs. No installer on Linux
// looks for one, so it holds nothing; it stays so the start-up code reads the same.
class NamedMutex
{
public:
    explicit NamedMutex(const QString& /*name*/) {}
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;
};
