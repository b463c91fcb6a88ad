/*
 * Builds the process-wide logger as a function-local static and returns it as its interface.
 */
#include "application_logger.h"

#include "impl/application_logger_impl.h"

ApplicationLogger* ApplicationLogger::instance()
{
    static application_logger_impl::ApplicationLoggerImpl logger;
    return &logger;
}

#include "moc_application_logger.cpp"
