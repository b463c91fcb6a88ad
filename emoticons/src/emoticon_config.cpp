/*
 * Holds the process-wide emoticon source, created on the first call.
 */
#include "emoticon_config.h"

EmoticonConfig* EmoticonConfig::instance()
{
    static EmoticonConfig config;
    return &config;
}

int EmoticonConfig::emoticonsSource() const
{
    return m_emoticonsSource;
}
